/*
 * Takes the items that are dropped on a member, and runs a lock that rattles when it is clicked. A
 * `take` tests the item, the prerequisite and the place before it changes anything, so a refused
 * drop leaves flags and stacks as they were. One fitting drop wins an item-fed target, while a
 * slot receiver sets a flag for each drop and opens when all of them are set.
 */
#include "runtime/kit/targets.h"

#include "runtime/scene.h"

namespace latchkey::runtime {
namespace {

constexpr int kRattleEnd = 28;

}  // namespace

ItemFedTarget::Rules ItemFedTarget::read(const Field& field, Phase& phase) {
  const Rules rules{field["item"].integer(1, itemcount),
                    static_cast<Use>(field["use"].choice({"unit", "stack", "keep"})),
                    field["count"].integerOr(0, 1, 99)};
  phase.itemsTaken = {rules.item};
  return rules;
}

bool ItemFedTarget::take(const Drop& drop) {
  // A count of 0 accepts any stack. With a count of 3, a stack of 2 or of 4 is refused.
  if (won() || drop.item != rules_.item || (rules_.count != 0 && drop.count != rules_.count) ||
      !prerequisiteHolds() || !clip().bounds().overlaps(drop.bounds)) {
    return false;
  }
  scene().playsound("fit");
  if (rules_.use == Use::unit) scene().rearrange1(drop.item);
  if (rules_.use == Use::stack) scene().visiblefalse(drop.item);
  recordWin();
  openAfter(phase().delay);
  return true;
}

RattleLock::Rules RattleLock::read(const Field& field, Phase& phase) {
  // The rattle plays from frame 2 and then returns to frame 1, so the phase must rest there. The
  // opening starts behind the rattle, on frame 29.
  field.require(phase.frame == 1, "a rattle lock cannot follow another phase");
  phase.playsFrom = kRattleEnd + 1;
  phase.parts.push_back({"mc", 1, Part::Use::touched});
  return {ItemFedTarget::read(field, phase), readFlag(field["tapped"])};
}

void RattleLock::startfun() {
  hook("mc", stage::Input::click, [this] { rattle(); });
}

void RattleLock::rattle() {
  scene().playsound("draw");
  // Set before the test for a running rattle, so every click counts as a tap, even one that starts
  // no new rattle.
  scene().save().set(tapped_);
  if (clip().playing()) return;
  clip().play(2, kRattleEnd);
  // From frame 2 to frame 28 there are 26 steps, so this runs about when the last rattle frame is
  // reached.
  work().after(stage::kFrameTime * (kRattleEnd - 2), [this] {
    clip().gotoAndStop(1);
    // Without this, hooking again would add a second entry for the same child to the list of
    // hooked controls.
    unhook();
    startfun();
  });
}

SlotReceiver::Rules SlotReceiver::read(const Field& field, Phase& phase) {
  const size_t slots = phase.flags.size();
  Rules rules{field["item"].integers(1, itemcount)};
  const bool eachItsOwn = rules.items.size() > 1;
  field.require(slots > 0 && (!eachItsOwn || rules.items.size() == slots),
                "needs a flag for each slot, and one item for all or one for each");
  // With no items there is nothing to drop: the phase asks for no slot parts, and `take` refuses
  // everything.
  if (rules.items.empty()) return rules;
  // One item serves all slots: item 7 with three flags becomes 7, 7, 7, so `take` can look up item
  // and flag by one index.
  rules.items.resize(slots, int{rules.items.front()});
  rules.wholeBoard = field["anywhere"].isTrue() || eachItsOwn;
  phase.delay = eachItsOwn ? 100ms : 0ms;
  phase.itemsTaken = rules.items;
  phase.addParts("s", slots, 2, rules.wholeBoard ? Part::Use::shown : Part::Use::droppedOn);
  return rules;
}

void SlotReceiver::showFresh() {
  int k = 0;
  for (const Flag flag : phase().flags) {
    stage::Clip* slot = part("s", ++k);
    // Only a slot still on frame 1 jumps to its filled look, so one that is playing its way there
    // is not cut short.
    if (slot && data().isSet(flag) && slot->frame() == 1) slot->gotoAndStop(slot->lastFrame());
  }
}

bool SlotReceiver::take(const Drop& drop) {
  if (!prerequisiteHolds()) return false;
  // The first open slot that fits takes the drop. When the whole board is the target and all slots
  // want the same item, they fill in order from the first.
  for (size_t index = 0; index < rules_.items.size(); ++index) {
    stage::Clip& slot = needed("s", static_cast<int>(index) + 1);
    const Flag flag = phase().flags[index];
    if (drop.item != rules_.items[index] || data().isSet(flag) ||
        !(rules_.wholeBoard ? clip() : slot).bounds().overlaps(drop.bounds)) {
      continue;
    }
    scene().playsound("fit");
    scene().save().set(flag);
    scene().rearrange1(drop.item);
    slot.play(2, slot.lastFrame(), 200ms);
    if (data().allSet(phase().flags)) {
      openIfAllowed();
    } else {
      scene().showByFlags();
    }
    return true;
  }
  return false;
}

}  // namespace latchkey::runtime
