#pragma once

#include "runtime/kit/puzzle.h"

namespace latchkey::runtime {

// What the puzzles share whose own parts are dragged: one part at a time is held, from a press on
// it to a release anywhere on the screen.
class HoldingPuzzle : public Puzzle {
 public:
  using Puzzle::Puzzle;

 protected:
  // Makes the parts `prefix`1 to `prefix``count` holdable.
  void startfunn(const std::string& prefix, int count);
  // The pointer, on the page, has pressed or moved while part k is held.
  virtual void movefun(int k, stage::Clip& held, Point pointer) = 0;
  // Part k has been let go.
  virtual void itemfuns2(int k, stage::Clip& held) = 0;
  // Puts the part that was held last back where it was pressed.
  void resetfun(stage::Clip& held) const { held.setPosition(pressedAt_); }
  // The same, but it is seen to glide there; a press before it arrives puts it there at once.
  void springBack(stage::Clip& held, stage::Duration length);
  static void placeOnPage(stage::Clip& part, Point origin);

  bool jumpsToPointer_ = false;

 private:
  // A press on a part.
  void itemfun1(const std::string& prefix, int k);
  void endHold();

  Point pressedAt_;
  stage::Clip* gliding_ = nullptr;  // the part that springs back, until it is there
  stage::TaskId glide_ = stage::TaskId::none;
  std::function<void()> putBack_;  // set while a part is held
};

}  // namespace latchkey::runtime
