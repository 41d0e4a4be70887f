/*
 * Turns the manifest's action entries into Action values, each with a deed, a condition and a
 * delay. The deed is found by trying its possible keys in a fixed order, and the first one present
 * wins. Keys that were not tried are caught afterwards, once the condition and the delay have been
 * read too.
 */
#include "runtime/action.h"

#include "runtime/inventory.h"

namespace latchkey::runtime {
namespace {

constexpr int kLongestDelay = 5000;

using Deed = Action::Deed;

Action readDeed(const Field& field) {
  if (const Field flag = field["set"]; flag.present()) return {Deed::setFlag, readFlag(flag)};
  if (const Field item = field["remove"]; item.present()) {
    return {.deed = Deed::removeStack, .item = item.integer(1, itemcount)};
  }
  if (const Field name = field["open"]; name.present()) {
    return {.deed = Deed::openMember, .name = name.name()};
  }
  if (const Field label = field["view"]; label.present()) {
    return {.deed = Deed::showView, .name = label.name()};
  }
  if (const Field on = field["lock"]; on.present()) {
    // Presence picks this deed and the value picks its direction, so "lock": false releases the
    // input.
    return {on.isTrue() ? Deed::lockInput : Deed::releaseInput};
  }
  field.require(field["end"].isTrue(), "must be one of: set remove open view lock end");
  return {Deed::endLevel};
}

}  // namespace

std::vector<Action> readActions(const Field& field) {
  std::vector<Action> actions;
  for (const Field& item : field.items(8)) {
    Action& action = actions.emplace_back(readDeed(item));
    action.when = readCondition(item["when"]);
    action.delay = readDelay(item["after"]);
    // This must follow all the reads above. It also refuses an entry with two deeds: with both
    // "set" and "remove", readDeed() returns at "set" and "remove" is never asked for.
    item.rejectUnread();
  }
  return actions;
}

stage::Duration readDelay(const Field& field, stage::Duration fallback) {
  return field.present() ? std::chrono::milliseconds(field.integer(0, kLongestDelay)) : fallback;
}

}  // namespace latchkey::runtime
