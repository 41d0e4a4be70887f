#pragma once

#include <string>
#include <vector>

#include "runtime/kit/puzzle.h"

namespace latchkey::runtime {

// A row of dials that each turn one face per click and stop at their last. It opens when all show
// their targets.
//
// A lock may hold several such rows, its stages, worked one after another in one clip. Stage k
// rests on the phase's frame + k - 1 and keeps the phase's flag k, so a later visit finds the first
// stage that is still shut; once the last stage is set the clip plays its opening.
class WheelLock : public Puzzle {
 public:
  struct Stage {
    std::vector<int> targets;
    std::string dial;    // prefix of the dials
    std::string button;  // prefix of what is clicked: the dials, or step buttons apart from them
  };
  struct Rules {
    std::vector<Stage> stages;
    std::string says;  // a debug line for when it is solved
  };
  static Rules read(const Field& field, Phase& phase);

  WheelLock(const PuzzleSite& site, const Rules& rules) : Puzzle(site), rules_(rules) {}

  void showFresh() override;
  void showDone() override;

 private:
  void startfun() override;
  // A click on dial k of the present stage.
  void clickFun(int k);
  // Opens the lock, or shuts the present stage, once its dials show their targets.
  void clickFun1();
  // The stages before `firstOpen` on their targets, the others on their first faces.
  void showStages(size_t firstOpen) const;
  size_t firstOpenStage() const;
  bool isLastStage() const { return present_ + 1 == rules_.stages.size(); }
  const Stage& stage() const { return rules_.stages[present_]; }

  const Rules& rules_;
  size_t present_ = 0;
};

}  // namespace latchkey::runtime
