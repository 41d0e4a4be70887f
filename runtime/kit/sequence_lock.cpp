/*
 * Checks presses against an order of buttons. `cont` is the step that is due, counted from 1: a
 * right press advances it, a wrong one puts it back to 1, and passing the last step solves the
 * lock. The progress clip and the latched buttons are both drawn from the number of steps done,
 * which is `cont` - 1.
 */
#include "runtime/kit/sequence_lock.h"

#include <algorithm>
#include <numeric>

#include "runtime/scene.h"

namespace latchkey::runtime {

SequenceLock::Rules SequenceLock::read(const Field& field, Phase& phase) {
  constexpr int kMostButtons = 64;
  Rules rules{field["order"].integers(1, kMostButtons)};
  const bool byIndex = rules.order.empty();  // button k is due at step k
  if (byIndex) {
    // Without an order the number of steps is enough: 4 steps give the order 1, 2, 3, 4.
    rules.order.resize(static_cast<size_t>(field["steps"].integer(1, kMostButtons)));
    std::iota(rules.order.begin(), rules.order.end(), 1);
  }
  const int highest = std::ranges::max(rules.order);
  // Never fewer than the highest button in the order, or a step could not be pressed. Further
  // buttons are wrong at every step.
  rules.buttons = field["buttons"].integerOr(highest, highest, kMostButtons);
  rules.prefix = field["prefix"].textOr("s");
  rules.showsProgress = field["progress"].isTrue();
  rules.latches = field["latches"].isTrue();
  // Latching wins, because both use frame 2 and the timed rise of a sinking button would lift one
  // that has to stay down.
  rules.sinks = field["sinks"].isTrue() && !rules.latches;
  const Field silent = field["silent"];
  rules.silent = silent.present() ? silent.isTrue() : rules.latches;
  phase.addParts(rules.prefix, static_cast<size_t>(rules.buttons),
                 rules.latches || rules.sinks ? 2 : 1, Part::Use::touched);
  // One frame for each step and one for none: an order of 4 needs 5 frames.
  if (rules.showsProgress) phase.parts.push_back({"m1", static_cast<int>(rules.order.size()) + 1});
  phase.delay = byIndex && !rules.latches ? 200ms : 500ms;
  phase.needsClue = true;
  return rules;
}

void SequenceLock::showFresh() { showProgress(0); }

void SequenceLock::showDone() {
  showProgress(rules_.order.size());
  if (rules_.latches) showButtonsDown(rules_.order.size());
}

void SequenceLock::startfun() {
  cont = 1;
  hookButtons(rules_.prefix, rules_.buttons, {.sounds = !rules_.silent, .sinks = rules_.sinks},
              [this](int k) { clickFun4(k); });
}

void SequenceLock::clickFun4(int k) {
  if (rules_.latches) showFrame(rules_.prefix, k, 2);
  if (!rules_.silent) scene().playsound("but2");
  // With the order 3, 1, 2, the presses 3 and 1 bring `cont` to 3, so button 2 is due.
  const bool due = k == rules_.order[cont - 1];
  cont = due ? cont + 1 : 1;
  showProgress(cont - 1);
  // The buttons rise a moment later, as the steps stand then: the due button pressed in that moment
  // counts, and so stays down.
  if (!due && rules_.latches) work().after(100ms, [this] { showButtonsDown(cont - 1); });
  // Solving unhooks the buttons, so no later press looks up a step beyond the end of the order.
  if (cont > rules_.order.size()) solveLock();
}

void SequenceLock::showProgress(size_t steps) {
  stage::Clip* m1 = rules_.showsProgress ? part("m1") : nullptr;
  if (!m1) return;
  m1->setVisible(steps > 0);
  m1->gotoAndStop(static_cast<int>(steps) + 1);
}

void SequenceLock::showButtonsDown(size_t steps) const {
  // All go up before the done steps go down, since the order may name a button more than once.
  for (int k = 1; k <= rules_.buttons; ++k) showFrame(rules_.prefix, k, 1);
  for (size_t step = 0; step < steps; ++step) showFrame(rules_.prefix, rules_.order[step], 2);
}

}  // namespace latchkey::runtime
