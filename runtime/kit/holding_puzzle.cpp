/*
 * A press notes where the part stood and listens to the whole screen, so the drag goes on when the
 * pointer slips off the part. pressedAt_ serves all parts, so a new press first settles an
 * unfinished hold or glide.
 */
#include "runtime/kit/holding_puzzle.h"

#include "stage/stage.h"

namespace latchkey::runtime {

void HoldingPuzzle::startfunn(const std::string& prefix, int count) {
  putBack_ = nullptr;
  hookEach(prefix, count, stage::Input::press, [this, prefix](int k) { itemfun1(prefix, k); });
}

void HoldingPuzzle::itemfun1(const std::string& prefix, int k) {
  // The release of the last hold never came.
  if (putBack_) putBack_();
  if (gliding_) {
    // Must come before pressedAt_ is overwritten. Otherwise a part caught in mid-glide would take
    // that spot for its start.
    gliding_->cancel(glide_);
    resetfun(*gliding_);
    gliding_ = nullptr;
  }
  stage::Clip& held = needed(prefix, k);
  pressedAt_ = held.position();
  held.bringToFront();
  putBack_ = [this, &held] { resetfun(held); };
  work().onScreen(stage::Input::move, [this, k, &held](const stage::PointerEvent& event) {
    movefun(k, held, event.position);
  });
  work().onScreen(stage::Input::release, [this, k, &held](const stage::PointerEvent& event) {
    movefun(k, held, event.position);
    // The hold ends first, so that the next press does not put back a part that itemfuns2 has
    // placed.
    endHold();
    itemfuns2(k, held);
  });
  if (jumpsToPointer_) movefun(k, held, clip().stage().pointer());
}

void HoldingPuzzle::springBack(stage::Clip& held, stage::Duration length) {
  gliding_ = &held;
  glide_ = held.moveTo(pressedAt_, length, [this] { gliding_ = nullptr; });
}

void HoldingPuzzle::endHold() {
  putBack_ = nullptr;
  work().offScreen(stage::Input::move);
  work().offScreen(stage::Input::release);
}

void HoldingPuzzle::placeOnPage(stage::Clip& part, Point origin) {
  part.setPosition(part.parent()->toLocal(origin));
}

}  // namespace latchkey::runtime
