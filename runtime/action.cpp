#include "runtime/action.h"

#include "runtime/inventory.h"

namespace latchkey::runtime {
namespace {

constexpr int kLongestDelay = 5000;

decltype(Action::what) readDeed(const Field& field) {
  if (const Field flag = field["set"]; flag.present()) return Action::SetFlag{readFlag(flag)};
  if (const Field item = field["remove"]; item.present()) {
    return Action::RemoveStack{item.integer(1, itemcount)};
  }
  if (const Field name = field["open"]; name.present()) return Action::OpenMember{name.name()};
  if (const Field label = field["view"]; label.present()) return Action::ShowView{label.name()};
  if (const Field on = field["lock"]; on.present()) return Action::LockInput{on.isTrue()};
  field.require(field["end"].isTrue(), "must be one of: set remove open view lock end");
  return Action::EndLevel{};
}

}  // namespace

std::vector<Action> readActions(const Field& field) {
  std::vector<Action> actions;
  for (const Field& item : field.items(8)) {
    actions.push_back({readDeed(item), readCondition(item["when"]), readDelay(item["after"])});
    item.rejectUnread();
  }
  return actions;
}

stage::Duration readDelay(const Field& field, stage::Duration fallback) {
  return field.present() ? std::chrono::milliseconds(field.integer(0, kLongestDelay)) : fallback;
}

}  // namespace latchkey::runtime
