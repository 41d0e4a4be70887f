/*
 * Turns the running game into one JSON object. Page and coins are always filled in, level details
 * only while a level exists, and the elements come from a walk over the stage tree that describes
 * each named node on show.
 */
#include "tools/drive/state.h"

#include <cmath>
#include <cstdint>

#include "stage/hit_test.h"
#include "stage/leaves.h"

namespace latchkey::drive {
namespace {

using nlohmann::json;

// To a hundredth, and a whole number without a point.
json tidy(double number) {
  // 3.14159 becomes 314 and then 3.14, while 4.999 becomes 500 and is written as 5.
  const double rounded = std::round(number * 100) / 100;
  // The limit keeps the cast to a 64-bit integer in range; larger or infinite values stay
  // floating-point.
  const bool whole = std::abs(rounded) < 1e15 && rounded == std::floor(rounded);
  return whole ? json(static_cast<std::int64_t>(rounded)) : json(rounded);
}

json describe(const stage::Node& node) {
  // Nodes that are not clips have no frame of their own and report 1.
  const auto* clip = dynamic_cast<const stage::Clip*>(&node);
  const Rect box = node.bounds();
  json element{{"path", node.path()},
               {"frame", clip ? clip->frame() : 1},
               {"bounds", {tidy(box.x), tidy(box.y), tidy(box.width), tidy(box.height)}},
               {"at", nullptr}};
  // Stays null when no point is found on the node.
  if (const auto at = stage::pointOn(node)) element["at"] = {tidy(at->x), tidy(at->y)};
  if (const auto* field = dynamic_cast<const stage::TextField*>(&node)) {
    element["text"] = field->text();
  }
  return element;
}

}  // namespace

json stateOf(const shell::Main& game) {
  // These defaults are what remains when there is no level.
  json state{
      {"page", game.page()},      {"label", nullptr},       {"coins", tidy(game.coinPoint())},
      {"locked", false},          {"flags", json::array()}, {"inventory", json::array()},
      {"elements", json::array()}};
  if (runtime::LevelRoot* level = game.level()) {
    state["label"] = level->gameMc().label();
    state["locked"] = level->locked();
    state["flags"] = level->flagsSet();
    // Slots are numbered from 1, in the order in which the level lists its stacks.
    int slot = 0;
    for (const auto& [item, count] : level->stacks()) {
      state["inventory"].push_back({{"slot", ++slot}, {"item", item}, {"count", count}});
    }
  }
  game.stage().root().visit([&](const stage::Node& node) {
    // This leaves out the node alone; the visitor returns nothing that could stop the walk.
    if (node.name().empty() || node.isScenery() || !node.onShow()) return;
    state["elements"].push_back(describe(node));
  });
  return state;
}

}  // namespace latchkey::drive
