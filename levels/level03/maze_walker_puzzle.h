#pragma once

#include <array>
#include <vector>

#include "runtime/kit/puzzle.h"

namespace latchkey::levels {

// A token walks a path of cells, one cell for each press of four direction buttons. Each cell says
// where each button leads from it. It is won when the token comes to the goal cell, and only there.
class MazeWalkerPuzzle : public runtime::Puzzle {
 public:
  static constexpr int kButtons = 4;
  struct Rules {
    std::vector<std::array<int, kButtons>> genarr1;  // the cell that s1..s4 reach; 0 for none
    int goal = 0;
  };
  static Rules read(const runtime::Field& field, runtime::Phase& phase);

  MazeWalkerPuzzle(const runtime::PuzzleSite& site, const Rules& rules)
      : Puzzle(site), rules_(rules) {}

  void showFresh() override { standOn(1); }
  void showDone() override { standOn(rules_.goal); }

 private:
  void startfun() override;
  // A press on button d.
  void click_fun(int d);
  // The end of a move.
  void truefun(int cell);
  int cells() const { return static_cast<int>(rules_.genarr1.size()); }
  // The lowest cell that shows the token.
  int tokenCell() const;
  void standOn(int cell) const;

  const Rules& rules_;
  stage::Node* hide_mc1 = nullptr;  // takes the presses while the token moves
};

}  // namespace latchkey::levels
