#pragma once

#include <string>
#include <vector>

#include "runtime/kit/puzzle.h"

namespace latchkey::levels {

// Four banks of wheels in one clip, worked one after another. Each bank rests on a frame of its
// own and keeps its own flag, so a later visit finds the first bank that is still shut. Once the
// last bank is set the clip plays its opening.
class MultiStageWheelLock : public runtime::Puzzle {
 public:
  struct Bank {
    std::string prefix;  // of its wheels
    std::vector<int> targets;
  };
  struct Rules {
    std::vector<Bank> banks;  // in turn; bank k sets the phase's flag k
  };
  static Rules read(const runtime::Field& field, runtime::Phase& phase);

  MultiStageWheelLock(const runtime::PuzzleSite& site, const Rules& rules)
      : Puzzle(site), rules_(rules) {}

  void showFresh() override;
  void showDone() override;

 private:
  void startfun() override;
  // A click on wheel k of the present bank.
  void clickFun(int k);
  // Shuts the present bank once its wheels show their targets.
  void clickFun1();
  // Sets the wheels of every bank: those done on their targets, the others on their first faces.
  void showBanks(size_t firstOpen) const;
  size_t firstOpenBank() const;
  const Bank& bank() const { return rules_.banks[present_]; }

  const Rules& rules_;
  size_t present_ = 0;
};

}  // namespace latchkey::levels
