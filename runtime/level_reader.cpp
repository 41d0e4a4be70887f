/*
 * Turns the manifest's level entry into LevelRules. The items are read first, then each view
 * together with the members that it holds, and a member learns its view here. Two passes follow
 * once everything is read: checkFlagsFit walks the raw fields again to compare flags with the
 * record's size, and markHotspots adds the markers that the views did not list. The second has to
 * wait, since a zoom view may lead back to a view that is read after it.
 */
#include "runtime/level_reader.h"

#include "runtime/inventory.h"
#include "runtime/level_services.h"

namespace latchkey::runtime {
namespace {

void readItems(const Field& field, LevelRules& level) {
  const auto entries = field.entries(itemcount);
  level.items.resize(entries.size());
  for (const auto& [key, item] : entries) {
    const int id = parseNumber(key).value_or(0);
    // The list already has its final size, so hasItem limits the number to the count of entries:
    // keys 1, 2 and 4 make three items, and 4 is refused. Comparing the text also refuses a key
    // such as 01.
    item.require(level.hasItem(id) && key == std::to_string(id), "items count 1, 2, 3 and so on");
    level.items[static_cast<size_t>(id - 1)] = {
        item["name"].text(), item["counted"].isTrue(), item["closeUp"].textOr(""),
        readCondition(item["spent"]), item["laidOut"].textOr("")};
    for (const int object : item["from"].integers(1, RecordSize{}.countOf(Family::obj_taken))) {
      // emplace leaves an existing entry alone and reports false, so a collectable listed twice is
      // refused, even within one item.
      item.require(level.itemOfObject.emplace(object, id).second, "shares a collectable");
    }
    item.rejectUnread();
  }
}

View viewLabelled(const std::string& label, const Field& field) {
  struct Kind {
    std::string_view prefix;
    ViewKind kind;
    int most;
  };
  for (const auto& [prefix, kind, most] : {Kind{"main", ViewKind::room, 10},
                                           {"zoom", ViewKind::zoom, 50},
                                           {"iner", ViewKind::closeUp, 14}}) {
    // A label without a number becomes 0 and fails the range. Building the label anew refuses
    // spellings such as main01.
    const int number = numberAfter(prefix, label).value_or(0);
    if (number >= 1 && number <= most && label == numbered(prefix, number)) {
      return {label, kind, number};
    }
  }
  field.fail("a view is called main1 to main10, zoom1 to zoom50 or iner1 to iner14");
}

// "zom111: object1", or with the condition that ends it, "zom200: [zm1, obj_taken20]".
Marker readMarker(const std::string& name, const Field& field) {
  const auto parts = field.items(2);
  field.require(!parts.empty() && name.starts_with("zom"), "must be like zom111: object1");
  return {name, parts[0].name(), parts.size() > 1 ? readCondition(parts[1]) : Condition{}};
}

View readView(const std::string& label, const Field& field) {
  View view = viewLabelled(label, field);
  // Only zoom views have these three keys read; in other views they stay unread when rejectUnread
  // is called.
  if (view.kind == ViewKind::zoom) {
    view.backstr = field["back"].name();
    view.spent = readCondition(field["spent"]);
    view.marked = !field["marked"].present() || field["marked"].isTrue();
  }
  view.sets = readFlags(field["sets"]);
  if (const Field hint = field["hint"]; hint.present()) {
    view.hint = {readCondition(hint["when"]), readCondition(hint["until"])};
    hint.rejectUnread();
  }
  if (const Field flag = field["highlighter"]; flag.present()) view.highlighter = readFlag(flag);
  for (const auto& [name, marker] : field["marks"].entries(32)) {
    view.markers.push_back(readMarker(name, marker));
  }
  return view;
}

// Each hotspot of a room has a marker of its own without being given one, unless its view says
// that it has none: one that only looks on, or that shares the marker of what it lies in.
void markHotspots(LevelRules& level) {
  for (const auto& [label, zoom] : level.views) {
    const auto room = level.views.find(zoom.backstr);
    if (!zoom.marked || room == level.views.end() || !room->second.highlighter) continue;
    auto& markers = room->second.markers;
    const std::string name = numbered("zom", zoom.number);
    // A zoom3 that leads back to main1 gives main1 the marker zom3 over zoom3, until zoom3 is
    // spent. A marker already listed as zom3 is kept instead. checkView later requires that zoom3
    // is drawn exactly once there.
    if (std::ranges::find(markers, name, &Marker::name) == markers.end()) {
      markers.push_back({name, label, zoom.spent});
    }
  }
}

// A flag beyond the record would be set and stored, but lost by the next restore.
void checkFlagsFit(const Field& field, const RecordSize& size) {
  if (field.isMap()) {
    for (const auto& entry : field.entries()) checkFlagsFit(entry.second, size);
  } else if (field.isList()) {
    for (const Field& item : field.items()) checkFlagsFit(item, size);
  } else if (field.isText() && !field.path().ends_with("/name")) {
    // Any text that parses as a condition is tested, whatever its key, except one under "name",
    // which may merely look like a flag. Text that does not parse gives an empty condition and
    // passes. With a record of 25 clue flags, number 26 is refused.
    for (const Flag flag : Condition::parse(field.text()).value_or(Condition{}).set) {
      field.require(flag.number <= size.countOf(flag.family), "lies beyond the level's record");
    }
  }
}

}  // namespace

LevelRules readLevelRules(const Field& level, const PuzzleKinds& kinds) {
  LevelRules rules{.storeName = level["store"].name()};
  level["store"].require(rules.storeName != kProgressStoreName, "is the progress store's name");
  rules.recordSize = {level["clueFlags"].integerOr(25, 25, RecordSize{}.clues),
                      level["openFlags"].integerOr(40, 40, RecordSize{}.opens)};
  readItems(level["items"], rules);
  for (const auto& [label, field] : level["views"].entries()) {
    rules.views[label] = readView(label, field);
    for (const Field& held : field["holds"].items(32)) {
      MemberRules member = readMember(held, kinds);
      member.view = label;
      for (const Phase& phase : member.phases) rules.keepsLayouts |= phase.keepsLayout;
      // Copied because the member is moved in the next statement, while its name is still needed
      // as the key and in the message.
      const std::string name = member.name;
      held.require(rules.members.emplace(name, std::move(member)).second,
                   "a second member is called " + name + "; give it a name of its own");
    }
    field.rejectUnread();
  }
  level.rejectUnread();
  checkFlagsFit(level, rules.recordSize);
  markHotspots(rules);
  return rules;
}

}  // namespace latchkey::runtime
