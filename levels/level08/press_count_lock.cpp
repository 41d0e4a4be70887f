/*
 * Counts the presses of each button from 1 up to its target, clears every count when the order is
 * broken, and opens the lock once all counts match.
 */
#include "levels/level08/press_count_lock.h"

#include <algorithm>

#include "runtime/scene.h"

namespace latchkey::levels {

using runtime::Part;

PressCountLock::Rules PressCountLock::read(const runtime::Field& field, runtime::Phase& phase) {
  constexpr int kMostButtons = 9;
  constexpr int kMostPresses = 20;
  Rules rules;
  for (const int presses : field["presses"].integers(1, kMostPresses)) {
    // Counts start at 1, so three presses make a target of 4, and even one press keeps a target
    // apart from the untouched count.
    rules.corrarr.push_back(presses + 1);
  }
  field.require(!rules.corrarr.empty() && rules.corrarr.size() <= kMostButtons,
                "needs the presses of each of one to nine buttons");
  rules.sinks = field["sinks"].isTrue();
  phase.addParts("s", rules.corrarr.size(), rules.sinks ? 2 : 1, Part::Use::touched);
  phase.delay = std::chrono::milliseconds(200);
  phase.needsClue = true;
  return rules;
}

void PressCountLock::startfun() {
  resetfun();
  hookButtons("s", buttons(), {.sinks = rules_.sinks}, [this](int k) { clickFun11(k); });
}

void PressCountLock::clickFun11(int k) {
  scene().playsound("but2");
  const auto index = static_cast<size_t>(k - 1);
  // With targets {3, 2} and counts {2, 1}, a press on button 2 clears both, then counts itself:
  // {1, 2}.
  for (size_t j = 0; j < counts_.size(); ++j) {
    if (j != index && counts_[j] != 1 && counts_[j] != rules_.corrarr[j]) resetfun();
  }
  if (counts_[index] < rules_.corrarr[index]) {
    ++counts_[index];
  } else {
    resetfun();
  }
  if (counts_ == rules_.corrarr) solveLock();
}

void PressCountLock::resetfun() { std::ranges::fill(counts_, 1); }

}  // namespace latchkey::levels
