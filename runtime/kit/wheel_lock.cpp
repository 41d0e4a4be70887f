#include "runtime/kit/wheel_lock.h"

#include "runtime/scene.h"

namespace latchkey::runtime {

WheelLock::Rules WheelLock::read(const Field& field, Phase& phase) {
  Rules rules{field["dials"].integers(1, kMostFrames), field["prefix"].textOr("s")};
  field.require(!rules.targets.empty(), "needs its dials");
  rules.button = field["stepButtons"].textOr(rules.dial);
  rules.says = field["says"].textOr("");
  int k = 0;
  for (const int target : rules.targets) {
    // With no face after its target, a dial could simply be turned until it stops.
    phase.parts.push_back({numbered(rules.dial, ++k), target + 1});
  }
  phase.addParts(rules.button, rules.targets.size(), 1, Part::Use::touched);
  phase.delay = 200ms;
  phase.needsClue = true;
  return rules;
}

void WheelLock::showFresh() {
  for (int k = 1; k <= dials(); ++k) showFrame(rules_.dial, k, 1);
}

void WheelLock::showDone() {
  for (int k = 1; k <= dials(); ++k) showFrame(rules_.dial, k, target(k));
}

void WheelLock::startfun() {
  hookEach(rules_.button, dials(), stage::Input::click, [this](int k) { clickFun(k); });
}

void WheelLock::clickFun(int k) {
  scene().playsound("but2");
  stage::Clip& dial = needed(rules_.dial, k);
  dial.gotoAndStop(dial.frame() + 1);
  clickFun1();
}

void WheelLock::clickFun1() {
  for (int k = 1; k <= dials(); ++k) {
    if (needed(rules_.dial, k).frame() != target(k)) return;
  }
  if (!prerequisiteHolds()) return;
  if (!rules_.says.empty()) scene().host().services.console.print(rules_.says);
  // A lock with step buttons leaves the input on while it opens.
  if (rules_.button == rules_.dial) data().enablefalse();
  unhook();
  recordWin();
  openAfter(phase().delay);
}

}  // namespace latchkey::runtime
