#pragma once

#include "runtime/kit/puzzle.h"

namespace latchkey::runtime {

// Buttons that must be pressed in one order. A press out of turn starts the attempt again, and does
// not count as its first step.
class SequenceLock : public Puzzle {
 public:
  struct Rules {
    std::vector<int> order;  // the button due at each step
    int buttons = 0;
    std::string prefix;
    bool showsProgress = false;  // on the clip m1
    bool latches = false;        // a pressed button stays down until a wrong press
    bool sinks = false;          // a pressed button goes down for a moment, and rises again
    bool silent = false;         // latching buttons are, unless the lock says otherwise
  };
  static Rules read(const Field& field, Phase& phase);

  SequenceLock(const PuzzleSite& site, const Rules& rules) : Puzzle(site), rules_(rules) {}

  void showFresh() override;
  void showDone() override;

 private:
  void startfun() override;
  // A press on button k.
  void clickFun4(int k);
  void showProgress(size_t steps);
  // Latching buttons: those of the first steps are down, the rest up.
  void showButtonsDown(size_t steps) const;

  const Rules& rules_;
  size_t cont = 1;  // the step that is due
};

}  // namespace latchkey::runtime
