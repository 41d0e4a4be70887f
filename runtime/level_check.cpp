/*
 * Compares a level's rules with its art and throws at the first mismatch, naming the place and the
 * cause. checkLevel starts with the fixed symbols and the items, then takes the views and last the
 * members. For a view, visit walks the whole drawing and hands each placement to checkPlacement,
 * which tests every phase of a member against that drawing through checkPhase. checkMember then
 * makes sure that the member is drawn in its own view and that its actions have valid targets.
 */
#include "runtime/level_check.h"

#include <functional>

namespace latchkey::runtime {
namespace {

// The cause is put together before the call, even when the test holds, so its text must not depend
// on what is being tested.
void require(bool holds, const std::string& where, const std::string& cause) {
  if (!holds) throw ManifestError({where, cause});
}

// Goes depth first, a placement before its contents, and also reports placements without a symbol.
// The recursion relies on no symbol containing itself.
void visit(const stage::Symbol& symbol,
           const std::function<void(const stage::Placement&)>& visitor) {
  for (const stage::Placement& child : symbol.children) {
    visitor(child);
    if (child.symbol()) visit(*child.symbol(), visitor);
  }
}

bool isPlace(const View* view) { return view && view->kind != ViewKind::closeUp; }

void checkActions(const LevelRules& level, const std::vector<Action>& actions,
                  const std::string& where) {
  // Each test reads as "another deed, or a valid target", so an action is held only to the rule of
  // its own deed.
  for (const Action& action : actions) {
    require(action.deed != Action::Deed::removeStack || level.hasItem(action.item), where,
            "removes an item that the level lacks");
    require(action.deed != Action::Deed::openMember || level.members.contains(action.name), where,
            "no member is called " + action.name);
    require(action.deed != Action::Deed::showView || isPlace(level.view(action.name)), where,
            action.name + " is no room or zoom view");
  }
}

void checkPhase(const LevelRules& level, const MemberRules& member, const Phase& phase,
                const stage::Symbol& drawing) {
  for (const int item : phase.itemsTaken) {
    // hasItem must come first, since item uses at, which throws an exception of another type for a
    // number out of range.
    require(level.hasItem(item) && level.item(item).closeUp.empty(), member.where,
            "takes an item that cannot be dragged");
  }
  for (const int item : phase.itemsGiven) {
    require(level.hasItem(item), member.where, "gives an item that the level lacks");
  }
  require(phase.leadsTo.empty() || isPlace(level.view(phase.leadsTo)), member.where,
          phase.leadsTo + " is no room or zoom view");
  checkActions(level, phase.solved, member.where);
  for (const Part& part : phase.parts) {
    const stage::Placement* placed = drawing.find(part.name, phase.frame);
    const std::string what = member.name + "/" + part.name;
    require(placed && placed->symbol(), member.where,
            what + " is not drawn on frame " + std::to_string(phase.frame));
    // A symbol with 0 frames counts as having 1. A wheel lock dial with target 4 asks for 5
    // frames, so a drawing with 4 is refused.
    require(std::max(placed->symbol()->frames, 1) >= part.frames, member.where,
            what + " needs " + std::to_string(part.frames) + " frames or faces");
  }
}

void checkMember(const LevelRules& level, const MemberRules& member, const stage::Library& art) {
  const stage::Symbol* drawing = nullptr;
  visit(art.get(member.view), [&](const stage::Placement& placed) {
    // Scenery of the same name does not count. If several placements match, the last one visited
    // decides.
    if (placed.name == member.name && !placed.scenery) drawing = placed.symbol();
  });
  require(drawing, member.where, member.name + " is not drawn in " + member.view);
  for (const auto& [frame, actions] : member.onFrames) checkActions(level, actions, member.where);
  checkActions(level, member.ended, member.where);
}

void checkPlacement(const LevelRules& level, const stage::Placement& placed,
                    const std::string& where) {
  if (const auto when = placed.tags.find("when"); when != placed.tags.end()) {
    require(Condition::parse(when->second).has_value(), where, when->second + " is no condition");
  }
  // An object that no item lists stands for the item of its own number, so an unlisted object7 is
  // refused in a level with 5 items.
  if (const auto object = numberAfter("object", placed.name)) {
    require(Flag::named(numbered("obj_taken", *object)) && level.hasItem(level.itemOf(*object)),
            where, placed.name + " gives no item");
  }
  if (placed.name.starts_with("zoom") || placed.name.starts_with("main")) {
    require(isPlace(level.view(placed.name)), where, placed.name + " leads nowhere");
  }
  const auto member = level.members.find(placed.name);
  const stage::Symbol* symbol = placed.symbol();
  require(member == level.members.end() || (symbol && symbol->frames == member->second.lastFrame),
          where, placed.name + " is not drawn with its member's frames");
  require(!symbol || !symbol->loops, where, "nothing in a level may loop");
  if (member == level.members.end() || placed.scenery) return;
  // Every drawing that can be played with, not only the one in the member's own view.
  for (const Phase& phase : member->second.phases)
    checkPhase(level, member->second, phase, *symbol);
}

void checkView(const LevelRules& level, const View& view, const stage::Library& art) {
  const std::string where = "/level/views/" + view.label;
  require(art.find(view.label), where, "the view is not drawn");
  require(!view.hint || art.find(hintPageOf(view)), where, "its hint has no page");
  visit(art.get(view.label), [&](const auto& placed) { checkPlacement(level, placed, where); });
  for (const Marker& marker : view.markers) {
    int drawn = 0;
    visit(art.get(view.label), [&](const auto& placed) { drawn += placed.name == marker.over; });
    require(drawn > 0, where, marker.name + " marks " + marker.over + ", which is not drawn");
    // A mark finds its element by name, so a second element of that name would take the mark.
    require(drawn == 1, where,
            marker.name + " marks " + marker.over + ", which names more than one element");
  }
  // Going back must come to a room.
  const View* outer = &view;
  // The step count ends a circle of zoom views. With 3 views, zoom1 and zoom2 leading to each
  // other pass steps 0, 1 and 2 and fail at step 3. isPlace also refuses a missing view before the
  // loop reads its kind.
  for (size_t steps = 0; outer->kind == ViewKind::zoom; ++steps) {
    outer = level.view(outer->backstr);
    require(isPlace(outer) && steps < level.views.size(), where, "its way back leads to no room");
  }
}

}  // namespace

void checkLevel(const LevelRules& level, const stage::Library& art) {
  require(level.view("main1"), "/level/views", "there is no main1 to start in");
  require(art.find("start"), "/exports", "the start menu has no backdrop");
  const stage::Symbol* icons = art.find("tweenMc");
  require(icons && icons->frames >= static_cast<int>(level.items.size()) && !icons->holdsNames,
          "/level/items", "not every item has an icon");
  for (const Item& item : level.items) {
    const View* closeUp = level.view(item.closeUp);
    require(item.closeUp.empty() || (closeUp && closeUp->kind == ViewKind::closeUp), "/level/items",
            item.closeUp + " is no close-up view");
    require(item.laidOut.empty() || level.view(item.laidOut), "/level/items",
            item.laidOut + " is no view");
  }
  // Views go before members because checkMember gets the drawing of a member's view without asking
  // whether it exists; checkView has done so by then.
  for (const auto& [label, view] : level.views) checkView(level, view, art);
  for (const auto& [name, member] : level.members) checkMember(level, member, art);
}

}  // namespace latchkey::runtime
