#pragma once

#include "runtime/kit/tile_board.h"

namespace latchkey::runtime {

// The player marks one tile and presses a second, and the two trade places.
class FreeSwapPuzzle : public TileBoard {
 public:
  static Rules read(const Field& field, Phase& phase) {
    return TileBoard::read(field, phase, "a", Part::Use::touched);
  }

  using TileBoard::TileBoard;

 private:
  void click_fun(int k) override;
  virtual bool maySwap(int /*marked*/, int /*pressed*/) const { return true; }

  int st = 0;  // the marked cell; 0 when there is none
};

}  // namespace latchkey::runtime
