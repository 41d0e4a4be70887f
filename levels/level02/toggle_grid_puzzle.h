#pragma once

#include <vector>

#include "runtime/kit/tile_board.h"

namespace latchkey::levels {

// A square of lamps. A pressed lamp hands its state to its neighbours and takes the other itself.
// It is won by a press on the middle lamp while that is the only one that is off.
class ToggleGridPuzzle : public runtime::Puzzle {
 public:
  struct Rules {
    runtime::CellTable genarr;  // the neighbours of each lamp
    std::vector<int> lit;       // the lamps that are on at the start
  };
  static Rules read(const runtime::Field& field, runtime::Phase& phase);

  ToggleGridPuzzle(const runtime::PuzzleSite& site, const Rules& rules)
      : Puzzle(site), rules_(rules) {}

  void showFresh() override { resetclick_fun(); }
  void showDone() override;

 private:
  void startfun() override;
  // A press on lamp k.
  void click_fun(int k);
  // Lays the start pattern.
  void resetclick_fun();

  int lamps() const { return static_cast<int>(rules_.genarr.size()); }
  int middle() const { return (lamps() + 1) / 2; }
  bool isOn(int k) const { return needed("a", k).frame() == 2; }
  void turn(int k, bool on) const { showFrame("a", k, on ? 2 : 1); }
  bool middleAloneIsOff() const;

  const Rules& rules_;
};

}  // namespace latchkey::levels
