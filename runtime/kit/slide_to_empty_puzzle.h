#pragma once

#include "runtime/kit/tile_board.h"

namespace latchkey::runtime {

// A tile moves only into an empty cell that its own cell lists as a neighbour.
class SlideToEmptyPuzzle : public TileBoard {
 public:
  struct Rules : TileBoard::Rules {
    CellTable genarr;         // the neighbours of each cell
    int empty = 0;            // the frame of an empty cell
    bool twoPresses = false;  // one press marks the tile, and a second says where it goes
    bool showsWays = false;   // marking a tile also marks the cells that it can go to
  };
  static Rules read(const Field& field, Phase& phase);

  SlideToEmptyPuzzle(const PuzzleSite& site, const Rules& rules)
      : TileBoard(site, rules), rules_(rules) {}

 private:
  void click_fun(int k) override;
  std::vector<int> waysFrom(int k) const;

  const Rules& rules_;
  int st = 0;  // the marked cell; 0 when there is none
};

}  // namespace latchkey::runtime
