/*
 * A handle follows the pointer along its rail, and a drop that touches its target marks it as
 * reached, plays its indicator and stores its flag, if it has one. In the styles that stay or
 * spring, each such drop then asks successfun whether all handles are done. In the style that
 * selects, the drop only leaves its own indicator visible. Drops after a win, or before the
 * prerequisite holds, have no effect on the lock.
 */
#include "runtime/kit/axis_slider_puzzle.h"

#include "runtime/scene.h"

namespace latchkey::runtime {

AxisSliderPuzzle::Rules AxisSliderPuzzle::read(const Field& field, Phase& phase) {
  // The words stand in the order of Style, because the index of the choice is cast to it.
  Rules rules{static_cast<Style>(field["style"].choice({"stays", "springs", "selects"}))};
  for (const Field& item : field["handles"].items(8)) {
    const bool vertical = item["y"].present();
    const auto range = item[vertical ? "y" : "x"].numbers(2, kPage.width);
    // Counted before the handle is added, so the first is 1 and its default indicator is ss1.
    const int k = static_cast<int>(rules.handles.size()) + 1;
    Handle& handle = rules.handles.emplace_back(
        Handle{vertical, range[0], range[1], item["indicator"].textOr(numbered("ss", k))});
    if (const Field flag = item["flag"]; flag.present()) {
      handle.flag = readFlag(flag);
      phase.flags.push_back(*handle.flag);
      phase.sets.push_back(*handle.flag);
    }
    phase.parts.push_back({handle.indicator, 2});
    item.rejectUnread();
  }
  field.require(!rules.handles.empty(), "needs its handles");
  phase.addParts("v", rules.handles.size(), 1, Part::Use::touched);
  phase.addParts("hitmc", rules.handles.size(), 1, Part::Use::shown);
  phase.delay = rules.style == Style::stays ? 0ms : 200ms;
  return rules;
}

void AxisSliderPuzzle::showDone() {
  for (int k = 1; k <= handles(); ++k) {
    showSeated(k);
    stage::Clip* indicator = part(handle(k).indicator);
    // An indicator past frame 1 has already been set off, and is left to play out.
    if (indicator && indicator->frame() == 1) indicator->gotoAndStop(indicator->lastFrame());
  }
}

void AxisSliderPuzzle::showSeated(int k) {
  if (rules_.style != Style::stays) return;
  if (stage::Clip* target = part("hitmc", k)) target->setOpacity(1);
  if (stage::Clip* grip = part("v", k)) grip->hide();
}

void AxisSliderPuzzle::movefun(int k, stage::Clip& held, Point pointer) {
  const Handle& rail = handle(k);
  const Point wanted = clip().toLocal(pointer);
  const double along = rail.vertical ? wanted.y : wanted.x;
  // A pointer beyond the rail is ignored, not clamped: on a rail from 100 to 200, a jump from 190
  // to 230 leaves the handle at 190.
  if (along < rail.low || along > rail.high) return;
  Point place = clip().toLocal(held.toPage()(Point{}));
  (rail.vertical ? place.y : place.x) = along;
  placeOnPage(held, clip().toPage()(place));
}

void AxisSliderPuzzle::itemfuns2(int k, stage::Clip& held) {
  // Tested before springBack starts to take the handle away from the target.
  const bool onTarget = needed("hitmc", k).hitTest(held);
  // Slow enough to be seen going home, so that a stamp is not taken for a piece that never moved.
  if (rules_.style != Style::stays) springBack(held, 350ms);
  if (!onTarget || won() || !prerequisiteHolds()) return;
  reached_.insert(k);
  showSeated(k);
  clip().clip(handle(k).indicator).gotoAndPlay(2);
  if (const auto flag = handle(k).flag) scene().save().set(*flag);
  if (rules_.style != Style::selects) return successfun();
  for (int other = 1; other <= handles(); ++other) {
    clip().clip(handle(other).indicator).setVisible(other == k);
  }
}

void AxisSliderPuzzle::successfun() {
  for (int k = 1; k <= handles(); ++k) {
    const auto flag = handle(k).flag;
    // A stored flag counts as well as a drop, so a handle placed before this puzzle object was
    // made need not be placed again.
    if (!reached_.contains(k) && !(flag && data().isSet(*flag))) return;
  }
  solveLock();
}

void AxisSliderPuzzle::finopen1() {
  recordWin();
  openAfter(phase().delay);
}

}  // namespace latchkey::runtime
