#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "runtime/flag.h"
#include "runtime/kit/member_rules.h"
#include "runtime/package.h"
#include "runtime/puzzle_kinds.h"

namespace latchkey::runtime {

struct Item {
  std::string str_name;  // shown while its slot is pressed
  bool counted = false;  // its slot shows a count even of 1
  std::string closeUp;   // the view that pressing it opens; an item without one is dragged
  Condition spent;       // when this holds, closing its close-up discards it
  // A view whose picture shows the item laid out in it, so that its slot stands empty there
  // though the item is still held.
  std::string laidOut;
};

// Flashes over an element of a room when the player asks where to look.
struct Marker {
  std::string name;
  std::string over;
  Condition until;
};

enum class ViewKind { room, zoom, closeUp };  // "main<N>", "zoom<N>", "iner<N>"

struct View {
  struct Hint {
    Condition when;
    Condition until;
  };

  std::string label;
  ViewKind kind = ViewKind::room;
  int number = 1;
  std::string backstr;     // where a zoom view's back button leads
  std::vector<Flag> sets;  // on entry
  Condition spent;         // when this holds, the view's hotspot is gone
  bool marked = true;      // whether its room's magnifier marks its hotspot
  std::optional<Hint> hint;
  std::optional<Flag> highlighter;  // what a room's highlighter sets; none without one
  std::vector<Marker> markers;
};

// What happens in a level. It never changes during play.
struct LevelRules {
  std::string storeName;
  RecordSize recordSize;
  bool keepsLayouts = false;
  std::vector<Item> items;          // item N is at index N - 1
  std::map<int, int> itemOfObject;  // a collectable that is not listed gives its own number
  std::map<std::string, View, std::less<>> views;
  std::map<std::string, MemberRules, std::less<>> members;

  const View* view(std::string_view label) const;
  const Item& item(int id) const { return items.at(static_cast<size_t>(id - 1)); }
  bool hasItem(int id) const { return id >= 1 && id <= static_cast<int>(items.size()); }
  int itemOf(int object) const;
};

// Its package exports a symbol for each view's label, "hint_" and the label for each hint page,
// "start" for the start menu's backdrop and "tweenMc", whose frame N is the icon of item N.
struct Level {
  Package package;
  LevelRules rules;
};

inline std::string hintPageOf(const View& view) { return "hint_" + view.label; }

// Checks the whole package before anything of it runs.
Result<Level> loadLevel(std::string bytes, const PuzzleKinds& kinds);

}  // namespace latchkey::runtime
