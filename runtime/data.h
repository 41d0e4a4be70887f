#pragma once

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "runtime/flag.h"
#include "stage/node.h"

namespace latchkey::runtime {

inline constexpr int kLayoutCount = 20;
inline constexpr size_t kMostTiles = 64;

// The state of one game of a level. It never touches the store: `LevelSave` changes both together.
struct Data {
  stage::Node* stageIns = nullptr;           // the scene, on which the input lock acts
  std::string currentlabel = "main1";        // the view at which play resumes
  std::set<Flag> flags;                      // those that are set
  std::map<int, std::vector<int>> storearr;  // tile layouts by number: the frame of each tile

  bool isSet(Flag flag) const { return flags.contains(flag); }
  bool allSet(const std::vector<Flag>& some) const {
    return std::ranges::all_of(some, [this](Flag flag) { return isSet(flag); });
  }
  bool holds(const Condition& condition) const {
    return allSet(condition.set) &&
           std::ranges::none_of(condition.unset, [this](Flag flag) { return isSet(flag); });
  }

  // Input lock on. It is a switch and not a count.
  void enablefalse() const { stageIns->setInputEnabled(false); }
  // Input lock off.
  void enabletrue() const { stageIns->setInputEnabled(true); }
  // Back to a new game.
  void resets() { *this = {.stageIns = stageIns}; }
};

}  // namespace latchkey::runtime
