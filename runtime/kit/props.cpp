/*
 * Describes and runs the props that answer to a plain click or to nothing at all. Each `read`
 * lists the child that must be in the drawing, and `startfun` later hooks it under the same name,
 * so the two must agree.
 */
#include "runtime/kit/props.h"

#include "runtime/scene.h"

namespace latchkey::runtime {

Openable::Rules Openable::read(const Field& /*field*/, Phase& phase) {
  phase.parts.push_back({"mc", 1, Part::Use::touched});
  return {};
}

void Openable::startfun() {
  hook("mc", stage::Input::click, [this] {
    // Played before the prerequisite is asked for, so a click is heard even when nothing opens.
    scene().playsound("draw");
    openIfAllowed();
  });
}

OneClickObstacle::Rules OneClickObstacle::read(const Field& /*field*/, Phase& phase) {
  phase.parts.push_back({"btn", 1, Part::Use::touched});
  return {};
}

void OneClickObstacle::startfun() {
  hook("btn", stage::Input::click, [this] { openIfAllowed(); });
}

NestedCollectable::Rules NestedCollectable::read(const Field& field, Phase& phase) {
  Rules rules{field["item"].integer(1, itemcount), field["child"].textOr("mc")};
  readFlag(field["flag"]);
  phase.parts.push_back({rules.child, 1, Part::Use::touched});
  phase.itemsGiven = {rules.item};
  return rules;
}

void NestedCollectable::showDone() {
  if (stage::Clip* child = part(rules_.child)) child->hide();
}

void NestedCollectable::startfun() {
  hook(rules_.child, stage::Input::click, [this] { takeFunt(); });
}

// Unlike the other props it does not call `openAfter`: the child vanishes, and the member stays
// where it is unless an action of the win moves it.
void NestedCollectable::takeFunt() {
  if (!prerequisiteHolds()) return;
  scene().playsound("itemcollect");
  scene().clickFunction(rules_.item, phase().flags.front());
  showDone();
  unhook();
  recordWin();
}

Follower::Rules Follower::readExitDoor(const Field& /*field*/, Phase& phase) {
  phase.replays = true;
  phase.endsLevel = true;
  return {};
}

}  // namespace latchkey::runtime
