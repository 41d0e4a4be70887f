#pragma once

#include "runtime/kit/free_swap_puzzle.h"

namespace latchkey::levels {

// A cut-up picture in which only tiles that touch may trade places.
class AdjacentSwapPuzzle : public runtime::FreeSwapPuzzle {
 public:
  struct Rules : FreeSwapPuzzle::Rules {
    runtime::CellTable genarr;  // the neighbours of each cell
  };

  static Rules read(const runtime::Field& field, runtime::Phase& phase) {
    Rules rules{FreeSwapPuzzle::read(field, phase)};
    rules.genarr = runtime::readNeighbours(field["genarr"], rules.start.size());
    return rules;
  }

  AdjacentSwapPuzzle(const runtime::PuzzleSite& site, const Rules& rules)
      : FreeSwapPuzzle(site, rules), rules_(rules) {}

 private:
  bool maySwap(int marked, int pressed) const override {
    return runtime::lists(rules_.genarr, marked, pressed);
  }

  const Rules& rules_;
};

}  // namespace latchkey::levels
