#pragma once

#include <set>

#include "runtime/kit/puzzle.h"

namespace latchkey::runtime {

// A grid whose first cells must all be marked, in any order. Any other press clears the marks.
class CellSelectionPuzzle : public Puzzle {
 public:
  struct Rules {
    int cells = 0;
    int right = 0;
  };
  static Rules read(const Field& field, Phase& phase);

  CellSelectionPuzzle(const PuzzleSite& site, const Rules& rules) : Puzzle(site), rules_(rules) {}

  void showDone() override;

 private:
  void startfun() override;
  // A press on cell k.
  void clickFun11(int k);
  void showMarks(const std::set<int>& marked) const;

  const Rules& rules_;
  std::set<int> marks_;
};

}  // namespace latchkey::runtime
