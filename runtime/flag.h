#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/field.h"

namespace latchkey::runtime {

enum class Family { puzzlesolved, obj_taken, obj_hit, clueSaw, open, swapvar, zoomhint };

// One yes-or-no fact of a game, such as obj_taken4 or Clue6_saw.
struct Flag {
  Family family = Family::puzzlesolved;
  int number = 1;

  std::string name() const;
  // Nothing when no record, not even the largest, has a flag of that name.
  static std::optional<Flag> named(std::string_view name);

  // NOLINTNEXTLINE(modernize-use-nullptr): it mistakes the 0 that the default compares with.
  friend auto operator<=>(const Flag&, const Flag&) = default;
};

// How many flags a level's record has in the two families that vary.
struct RecordSize {
  int clues = 30;
  int opens = 45;

  int countOf(Family family) const;
  std::vector<Flag> allFlags() const;
};

// Holds when all of `set` are set and none of `unset` is. An empty one always holds.
struct Condition {
  std::vector<Flag> set;
  std::vector<Flag> unset;

  bool empty() const { return set.empty() && unset.empty(); }
  // Terms are separated by spaces: "open2", a run "obj_hit6..10", or "!open2" for a flag not set.
  static std::optional<Condition> parse(std::string_view terms);
};

// A term, or a list of terms.
Condition readCondition(const Field& field);
std::vector<Flag> readFlags(const Field& field);
Flag readFlag(const Field& field);

}  // namespace latchkey::runtime
