/*
 * Carries a phase from entry to win and opening, for all the families of puzzles. Entering creates
 * the work node, which holds the delays and the skip button, and leaving removes it, so a null
 * `work_` means that the phase is over. A win is recorded before the opening is asked for, and its
 * actions may already have moved the member on by then.
 */
#include "runtime/kit/puzzle.h"

#include "runtime/kit/member.h"
#include "runtime/scene.h"

namespace latchkey::runtime {

Scene& Puzzle::scene() const { return member_.scene(); }
const Data& Puzzle::data() const { return scene().data(); }
stage::Clip& Puzzle::clip() const { return member_.clip(); }

void Puzzle::enter() {
  won_ = false;
  work_ = &clip().add<stage::Node>();
  work_->setPosition(clip().toLocal({}));
  // Comes after the work node is in place, since a family may use `work()` as soon as it starts.
  startfun();
  if (phase_.skip && data().holds(*phase_.skip)) offerSkip();
}

void Puzzle::leave() {
  unhook();
  // The pointer is cleared before the node goes, so `present()` is already false during the
  // removal.
  if (work_) std::exchange(work_, nullptr)->remove();
}

void Puzzle::offerSkip() {
  if (!scene().host().theParent) return;
  auto& skip = work_->add<stage::Clip>(scene().host().chrome("skip"), "skip");
  skip.onButton(stage::Input::click, [this] {
    // The panel is closed whenever the view changes or a puzzle is won, so it never outlives this.
    scene().panels().offerSkip([this] {
      scene().playsound("but2");
      // `finopen1` does not take the controls off by itself, so it is done here.
      unhook();
      finopen1();
    });
  });
}

void Puzzle::showFrame(std::string_view prefix, int k, int frame) const {
  if (stage::Clip* found = part(prefix, k)) found->gotoAndStop(frame);
}

void Puzzle::sinkUnderPress(std::string_view prefix, int k) const {
  showFrame(prefix, k, 2);
  // Long enough to be seen, short enough to be up again before the next press of a quick hand.
  work().after(150ms, [this, prefix = std::string(prefix), k] { showFrame(prefix, k, 1); });
}

// A missing part is passed over and not listed, so `hooked_` names only controls that were given a
// handler.
void Puzzle::hook(std::string_view name, stage::Input input, std::function<void()> action) {
  stage::Clip* control = part(name);
  if (!control) return;
  control->onButton(input, std::move(action));
  hooked_.emplace_back(name, input);
}

void Puzzle::hookEach(std::string_view prefix, int count, stage::Input input,
                      const std::function<void(int)>& action) {
  for (int k = 1; k <= count; ++k) hook(numbered(prefix, k), input, [action, k] { action(k); });
}

void Puzzle::hookButtons(std::string_view prefix, int count, ButtonFeel feel,
                         const std::function<void(int)>& press) {
  hookEach(prefix, count, stage::Input::click,
           [this, prefix = std::string(prefix), feel, press](int k) {
             // Asked at each press and not when hooking, so the lock comes alive as soon as its
             // condition holds, without being entered again.
             if (prerequisiteHolds()) {
               if (feel.sinks) sinkUnderPress(prefix, k);
               return press(k);
             }
             // The flags never clear, so a lock that waits has no steps or marks that the press
             // could undo.
             if (feel.sounds) scene().playsound("but2");
             const stage::Clip* button = part(prefix, k);
             if (button && button->lastFrame() >= 2) sinkUnderPress(prefix, k);
           });
}

void Puzzle::unhook() {
  // The list is emptied first, so a second call finds nothing to do.
  for (const auto& [name, input] : std::exchange(hooked_, {})) {
    stage::Clip* control = part(name);
    if (!control) continue;
    control->off(input);
    control->setButton(false);
  }
}

Rect Puzzle::hookedBounds() const {
  Rect all;
  for (const auto& [name, input] : hooked_) {
    if (const stage::Clip* control = part(name)) all = all.united(control->bounds());
  }
  return all;
}

void Puzzle::recordWin() {
  // A repeated call ends here, so the actions of the win, such as removing a stack, run once for
  // each entry.
  if (std::exchange(won_, true)) return;
  if (stage::Node* skip = work_ ? work_->find("skip") : nullptr) skip->hide();
  scene().panels().skippanelclose_btfun1();
  // The flags go first, so the actions run with the win already stored.
  for (const Flag flag : phase_.sets) scene().save().set(flag);
  scene().run(phase_.solved);
}

void Puzzle::openAfter(stage::Duration delay) {
  // What the win did may have moved the member on already.
  if (!work_) return;
  if (delay == 0ms) return member_.playOn();
  work_->after(delay, [this] { member_.playOn(); });
}

void Puzzle::finopen1() {
  recordWin();
  openAfter(0ms);
}

// While the prerequisite fails the controls stay hooked, and the player can try again later.
void Puzzle::openIfAllowed() {
  if (!prerequisiteHolds()) return;
  unhook();
  recordWin();
  openAfter(phase_.delay);
}

// Does not ask for the prerequisite: `hookButtons` has already held back the presses that came too
// early.
void Puzzle::solveLock() {
  data().enablefalse();
  unhook();
  recordWin();
  openAfter(phase_.delay);
}

}  // namespace latchkey::runtime
