#pragma once

#include "runtime/kit/tile_board.h"

namespace latchkey::runtime {

// Each button bt<k> moves the tiles of its group one place on, and the last one round to the first.
class GroupRotationPuzzle : public TileBoard {
 public:
  struct Rules : TileBoard::Rules {
    CellTable genarr;  // the group of each button
    bool instant = false;
  };
  static Rules read(const Field& field, Phase& phase);

  GroupRotationPuzzle(const PuzzleSite& site, const Rules& rules)
      : TileBoard(site, rules), rules_(rules) {
    keepsControlsOnceWon_ = true;
  }

 private:
  void hookControls() override;
  void click_fun(int k) override;
  void travel(const std::vector<Move>& moves, const std::vector<int>& tiles,
              std::function<void()> done) override;

  const Rules& rules_;
};

}  // namespace latchkey::runtime
