/*
 * Answers lookups in a level's rules, and loads a level by reading its rules and checking them
 * against the art within loadPackage.
 */
#include "runtime/level.h"

#include "runtime/level_check.h"
#include "runtime/level_reader.h"

namespace latchkey::runtime {

const View* LevelRules::view(std::string_view label) const {
  const auto found = views.find(label);
  return found == views.end() ? nullptr : &found->second;
}

int LevelRules::itemOf(int object) const {
  const auto found = itemOfObject.find(object);
  return found == itemOfObject.end() ? object : found->second;
}

Result<Level> loadLevel(std::string bytes, const PuzzleKinds& kinds) {
  // Filled by the callback while the package loads, so the rules are used only after the fault
  // test below.
  LevelRules rules;
  auto package = loadPackage(std::move(bytes), [&](const Field& manifest, const Package& art) {
    rules = readLevelRules(manifest["level"], kinds);
    checkLevel(rules, art.library);
  });
  if (!package) return package.fault();
  return Level{std::move(*package), std::move(rules)};
}

}  // namespace latchkey::runtime
