#pragma once

#include <vector>

#include "runtime/kit/puzzle.h"

namespace latchkey::levels {

// Buttons that must each be pressed a set number of times, one button's run after another and in
// any order of buttons. Leaving a run unfinished, or pressing a finished button again, loses every
// count; the press that leaves a run still counts for its own button.
class PressCountLock : public runtime::Puzzle {
 public:
  struct Rules {
    std::vector<int> corrarr;  // for each button, the count that it shows when it is done
    bool sinks = false;        // a pressed button goes down for a moment, and rises again
  };
  static Rules read(const runtime::Field& field, runtime::Phase& phase);

  PressCountLock(const runtime::PuzzleSite& site, const Rules& rules)
      : Puzzle(site), rules_(rules), counts_(rules.corrarr.size(), 1) {}

 private:
  void startfun() override;
  // A press on button k.
  void clickFun11(int k);
  void resetfun();
  int buttons() const { return static_cast<int>(rules_.corrarr.size()); }

  const Rules& rules_;
  std::vector<int> counts_;  // a1, a2 and so on: 1 before a button's first press
};

}  // namespace latchkey::levels
