#pragma once

#include "runtime/kit/holding_puzzle.h"

namespace latchkey::runtime {

// Each loose piece s<k> is dragged onto its own outline ss<k>; dropped elsewhere it jumps back.
class DragToOutlinePuzzle : public HoldingPuzzle {
 public:
  struct Rules {
    int pieces = 0;
  };
  static Rules read(const Field& field, Phase& phase);

  DragToOutlinePuzzle(const PuzzleSite& site, const Rules& rules)
      : HoldingPuzzle(site), rules_(rules) {
    jumpsToPointer_ = true;
  }

  void showDone() override;

 private:
  void startfun() override { startfunn("s", rules_.pieces); }
  void movefun(int /*k*/, stage::Clip& held, Point pointer) override { placeOnPage(held, pointer); }
  void itemfuns2(int k, stage::Clip& held) override;
  void showPlaced(int k);

  const Rules& rules_;
  int si = 0;  // pieces placed
};

}  // namespace latchkey::runtime
