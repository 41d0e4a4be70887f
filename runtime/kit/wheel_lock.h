#pragma once

#include "runtime/kit/puzzle.h"

namespace latchkey::runtime {

// A row of dials that each turn one face per click and stop at their last. It opens when all show
// their targets.
class WheelLock : public Puzzle {
 public:
  struct Rules {
    std::vector<int> targets;
    std::string dial;    // prefix of the dials
    std::string button;  // prefix of what is clicked: the dials, or step buttons apart from them
    std::string says;    // a debug line for when it is solved
  };
  static Rules read(const Field& field, Phase& phase);

  WheelLock(const PuzzleSite& site, const Rules& rules) : Puzzle(site), rules_(rules) {}

  void showFresh() override;
  void showDone() override;

 private:
  void startfun() override;
  // A click on dial k.
  void clickFun(int k);
  // Opens the lock if it is solved.
  void clickFun1();
  int dials() const { return static_cast<int>(rules_.targets.size()); }
  int target(int k) const { return rules_.targets[static_cast<size_t>(k - 1)]; }

  const Rules& rules_;
};

}  // namespace latchkey::runtime
