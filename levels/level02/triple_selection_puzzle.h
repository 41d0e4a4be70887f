#pragma once

#include <set>
#include <vector>

#include "runtime/kit/puzzle.h"

namespace latchkey::levels {

// Nine cells, each filled by a try of three switches in any order: its row (1 to 3), its column
// (4 to 6) and the one symbol (7 to 9) that it accepts.
class TripleSelectionPuzzle : public runtime::Puzzle {
 public:
  struct Rules {
    std::vector<int> symbols;  // the switch that each cell accepts
    std::vector<int> faces;    // of a cell, for each of the three symbol switches
  };
  static Rules read(const runtime::Field& field, runtime::Phase& phase);

  TripleSelectionPuzzle(const runtime::PuzzleSite& site, const Rules& rules)
      : Puzzle(site), rules_(rules) {}

  void showFresh() override;
  void showDone() override;

 private:
  void startfun() override;
  // A press on switch m.
  void click_fun(int m);
  void closeTry();
  void showTry() const;
  int symbolOf(int cell) const { return rules_.symbols[static_cast<size_t>(cell - 1)]; }
  void fill(int cell) const;

  const Rules& rules_;
  int oneclick = 0;  // presses so far in this try
  std::set<int> pressed_;
  std::set<int> filled_;
};

}  // namespace latchkey::levels
