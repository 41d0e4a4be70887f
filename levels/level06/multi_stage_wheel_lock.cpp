#include "levels/level06/multi_stage_wheel_lock.h"

#include "runtime/package.h"
#include "runtime/scene.h"

namespace latchkey::levels {

using runtime::Part;

MultiStageWheelLock::Rules MultiStageWheelLock::read(const runtime::Field& field,
                                                     runtime::Phase& phase) {
  Rules rules;
  for (const runtime::Field& each : field["stages"].items(8)) {
    Stage& read = rules.stages.emplace_back(
        Stage{each["prefix"].name(), each["dials"].integers(1, runtime::kMostFrames)});
    each.require(!read.targets.empty(), "needs its dials");
    int k = 0;
    for (const int target : read.targets) {
      // A face after the target, so that a wheel cannot simply be turned until it stops.
      phase.parts.push_back({runtime::numbered(read.prefix, ++k), target + 1, Part::Use::touched});
    }
    each.rejectUnread();
  }
  field["stages"].require(rules.stages.size() >= 2, "needs two stages or more");
  field["flag"].require(phase.flags.size() == rules.stages.size(), "needs a flag for each stage");
  // The stages rest on the frames after the first; the opening follows the last of them.
  phase.playsFrom = phase.frame + static_cast<int>(rules.stages.size());
  phase.delay = std::chrono::milliseconds(200);
  phase.needsClue = true;
  return rules;
}

size_t MultiStageWheelLock::firstOpenStage() const {
  size_t open = 0;
  while (open < rules_.stages.size() && data().isSet(phase().flags[open])) ++open;
  return open;
}

void MultiStageWheelLock::showStages(size_t firstOpen) const {
  for (size_t b = 0; b < rules_.stages.size(); ++b) {
    const Stage& each = rules_.stages[b];
    for (int k = 1; k <= static_cast<int>(each.targets.size()); ++k) {
      showFrame(each.prefix, k, b < firstOpen ? each.targets[static_cast<size_t>(k - 1)] : 1);
    }
  }
}

void MultiStageWheelLock::showFresh() {
  present_ = std::min(firstOpenStage(), rules_.stages.size() - 1);
  clip().gotoAndStop(phase().frame + static_cast<int>(present_));
  showStages(present_);
}

void MultiStageWheelLock::showDone() { showStages(rules_.stages.size()); }

void MultiStageWheelLock::startfun() {
  hookEach(stage().prefix, static_cast<int>(stage().targets.size()), stage::Input::click,
           [this](int k) { clickFun(k); });
}

void MultiStageWheelLock::clickFun(int k) {
  scene().playsound("but2");
  stage::Clip& wheel = needed(stage().prefix, k);
  wheel.gotoAndStop(wheel.frame() + 1);
  clickFun1();
}

void MultiStageWheelLock::clickFun1() {
  for (int k = 1; k <= static_cast<int>(stage().targets.size()); ++k) {
    if (needed(stage().prefix, k).frame() != stage().targets[static_cast<size_t>(k - 1)]) return;
  }
  if (present_ + 1 == rules_.stages.size()) return solveLock();
  // A stage short of the last is kept by its own flag, and the next stage comes after the delay.
  data().enablefalse();
  unhook();
  scene().save().set(phase().flags[present_]);
  work().after(phase().delay, [this] {
    showFresh();
    data().enabletrue();
    startfun();
  });
}

}  // namespace latchkey::levels
