#include "runtime/kit/wheel_lock.h"

#include <algorithm>

#include "runtime/scene.h"

namespace latchkey::runtime {
namespace {

constexpr size_t kMostStages = 8;

WheelLock::Stage readStage(const Field& field, Phase& phase) {
  WheelLock::Stage stage{field["dials"].integers(1, kMostFrames), field["prefix"].textOr("s")};
  field.require(!stage.targets.empty(), "needs its dials");
  stage.button = field["stepButtons"].textOr(stage.dial);
  int k = 0;
  for (const int target : stage.targets) {
    // With no face after its target, a dial could simply be turned until it stops.
    phase.parts.push_back({numbered(stage.dial, ++k), target + 1});
  }
  phase.addParts(stage.button, stage.targets.size(), 1, Part::Use::touched);
  return stage;
}

}  // namespace

WheelLock::Rules WheelLock::read(const Field& field, Phase& phase) {
  Rules rules;
  if (const Field stages = field["stages"]; stages.present()) {
    for (const Field& each : stages.items(kMostStages)) {
      rules.stages.push_back(readStage(each, phase));
      each.rejectUnread();
    }
    stages.require(rules.stages.size() >= 2, "needs two stages or more");
    field["flag"].require(phase.flags.size() == rules.stages.size(), "needs a flag for each stage");
    // The stages rest on the frames after the first; the opening follows the last of them.
    phase.playsFrom = phase.frame + static_cast<int>(rules.stages.size());
  } else {
    rules.stages.push_back(readStage(field, phase));
  }
  rules.says = field["says"].textOr("");
  phase.delay = 200ms;
  phase.needsClue = true;
  return rules;
}

size_t WheelLock::firstOpenStage() const {
  if (rules_.stages.size() == 1) return 0;
  size_t open = 0;
  while (open < rules_.stages.size() && data().isSet(phase().flags[open])) ++open;
  return open;
}

void WheelLock::showStages(size_t firstOpen) const {
  for (size_t b = 0; b < rules_.stages.size(); ++b) {
    const Stage& each = rules_.stages[b];
    for (int k = 1; k <= static_cast<int>(each.targets.size()); ++k) {
      showFrame(each.dial, k, b < firstOpen ? each.targets[static_cast<size_t>(k - 1)] : 1);
    }
  }
}

void WheelLock::showFresh() {
  present_ = std::min(firstOpenStage(), rules_.stages.size() - 1);
  if (rules_.stages.size() > 1) clip().gotoAndStop(phase().frame + static_cast<int>(present_));
  showStages(present_);
}

void WheelLock::showDone() { showStages(rules_.stages.size()); }

void WheelLock::startfun() {
  hookEach(stage().button, static_cast<int>(stage().targets.size()), stage::Input::click,
           [this](int k) { clickFun(k); });
}

void WheelLock::clickFun(int k) {
  scene().playsound("but2");
  stage::Clip& dial = needed(stage().dial, k);
  dial.gotoAndStop(dial.frame() + 1);
  clickFun1();
}

void WheelLock::clickFun1() {
  for (int k = 1; k <= static_cast<int>(stage().targets.size()); ++k) {
    if (needed(stage().dial, k).frame() != stage().targets[static_cast<size_t>(k - 1)]) return;
  }
  if (!prerequisiteHolds()) return;
  if (!isLastStage()) {
    // A stage short of the last is kept by its own flag, and the next stage comes after the delay.
    data().enablefalse();
    unhook();
    scene().save().set(phase().flags[present_]);
    work().after(phase().delay, [this] {
      showFresh();
      data().enabletrue();
      startfun();
    });
    return;
  }
  if (!rules_.says.empty()) scene().host().services.console.print(rules_.says);
  // A lock with step buttons leaves the input on while it opens.
  if (stage().button == stage().dial) data().enablefalse();
  unhook();
  recordWin();
  openAfter(phase().delay);
}

}  // namespace latchkey::runtime
