#include "levels/level06/multi_stage_wheel_lock.h"

#include "runtime/package.h"
#include "runtime/scene.h"

namespace latchkey::levels {

using runtime::Part;

MultiStageWheelLock::Rules MultiStageWheelLock::read(const runtime::Field& field,
                                                     runtime::Phase& phase) {
  Rules rules;
  for (const runtime::Field& bank : field["stages"].items(8)) {
    Bank& read = rules.banks.emplace_back(
        Bank{bank["prefix"].name(), bank["dials"].integers(1, runtime::kMostFrames)});
    bank.require(!read.targets.empty(), "needs its dials");
    int k = 0;
    for (const int target : read.targets) {
      // A face after the target, so that a wheel cannot simply be turned until it stops.
      phase.parts.push_back({runtime::numbered(read.prefix, ++k), target + 1, Part::Use::touched});
    }
    bank.rejectUnread();
  }
  field["stages"].require(rules.banks.size() >= 2, "needs two stages or more");
  field["flag"].require(phase.flags.size() == rules.banks.size(), "needs a flag for each stage");
  // The banks rest on the frames after the first; the opening follows the last of them.
  phase.playsFrom = phase.frame + static_cast<int>(rules.banks.size());
  phase.delay = std::chrono::milliseconds(200);
  phase.needsClue = true;
  return rules;
}

size_t MultiStageWheelLock::firstOpenBank() const {
  size_t bank = 0;
  while (bank < rules_.banks.size() && data().isSet(phase().flags[bank])) ++bank;
  return bank;
}

void MultiStageWheelLock::showBanks(size_t firstOpen) const {
  for (size_t b = 0; b < rules_.banks.size(); ++b) {
    const Bank& each = rules_.banks[b];
    for (int k = 1; k <= static_cast<int>(each.targets.size()); ++k) {
      showFrame(each.prefix, k, b < firstOpen ? each.targets[static_cast<size_t>(k - 1)] : 1);
    }
  }
}

void MultiStageWheelLock::showFresh() {
  present_ = std::min(firstOpenBank(), rules_.banks.size() - 1);
  clip().gotoAndStop(phase().frame + static_cast<int>(present_));
  showBanks(present_);
}

void MultiStageWheelLock::showDone() { showBanks(rules_.banks.size()); }

void MultiStageWheelLock::startfun() {
  hookEach(bank().prefix, static_cast<int>(bank().targets.size()), stage::Input::click,
           [this](int k) { clickFun(k); });
}

void MultiStageWheelLock::clickFun(int k) {
  scene().playsound("but2");
  stage::Clip& wheel = needed(bank().prefix, k);
  wheel.gotoAndStop(wheel.frame() + 1);
  clickFun1();
}

void MultiStageWheelLock::clickFun1() {
  for (int k = 1; k <= static_cast<int>(bank().targets.size()); ++k) {
    if (needed(bank().prefix, k).frame() != bank().targets[static_cast<size_t>(k - 1)]) return;
  }
  if (present_ + 1 == rules_.banks.size()) return solveLock();
  // A bank short of the last is kept by its own flag, and the next bank comes after the delay.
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
