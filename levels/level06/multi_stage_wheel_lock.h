#pragma once

#include <string>
#include <vector>

#include "runtime/kit/puzzle.h"

namespace latchkey::levels {

// Stages of wheels in one clip, worked one after another. Each stage rests on a frame of its
// own and keeps its own flag, so a later visit finds the first stage that is still shut. Once the
// last stage is set the clip plays its opening.
class MultiStageWheelLock : public runtime::Puzzle {
 public:
  struct Stage {
    std::string prefix;  // of its wheels
    std::vector<int> targets;
  };
  struct Rules {
    std::vector<Stage> stages;  // in turn; stage k sets the phase's flag k
  };
  static Rules read(const runtime::Field& field, runtime::Phase& phase);

  MultiStageWheelLock(const runtime::PuzzleSite& site, const Rules& rules)
      : Puzzle(site), rules_(rules) {}

  void showFresh() override;
  void showDone() override;

 private:
  void startfun() override;
  // A click on wheel k of the present stage.
  void clickFun(int k);
  // Shuts the present stage once its wheels show their targets.
  void clickFun1();
  // Sets the wheels of every stage: those done on their targets, the others on their first faces.
  void showStages(size_t firstOpen) const;
  size_t firstOpenStage() const;
  const Stage& stage() const { return rules_.stages[present_]; }

  const Rules& rules_;
  size_t present_ = 0;
};

}  // namespace latchkey::levels
