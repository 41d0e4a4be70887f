#pragma once

#include <optional>
#include <vector>

#include "runtime/kit/puzzle.h"

namespace latchkey::levels {

// Blocks on a tray, moved one step at a time by four arrows. A press on a block selects it; a step
// into another block, movable or fixed, is taken back at once. It is won when each goal block
// overlaps its own marker. Nothing but blocks stops a block, so the layout walls the tray in.
class SlidingBlockPuzzle : public runtime::Puzzle {
 public:
  struct Rules {
    int movable = 0;           // N1 to N<movable> can be selected
    int blocks = 0;            // the rest only stand in the way
    std::vector<int> goals;    // the block that belongs on each marker pipe1, pipe2...
    std::vector<Rect> layout;  // where each block is drawn, in steps
  };
  static Rules read(const runtime::Field& field, runtime::Phase& phase);

  SlidingBlockPuzzle(const runtime::PuzzleSite& site, const Rules& rules)
      : Puzzle(site), rules_(rules) {}

 private:
  enum class Arrow { u, d, l, r };

  void startfun() override;
  void finopen1() override;
  // A press on block k.
  void getPos(int k);
  // A press on an arrow.
  void dragObject(Arrow arrow);
  bool collides(int k) const;
  bool goalMet() const;
  void stepBy(int k, Point by) const;

  const Rules& rules_;
  std::optional<int> obj;  // the selected block
  Point onPage_;           // one step across and one down, on the page
};

}  // namespace latchkey::levels
