#pragma once

#include <map>
#include <set>
#include <string>

#include "runtime/level.h"
#include "tools/walk/hands.h"
#include "tools/walk/walkthrough.h"

namespace latchkey::walk {

// Plays the steps of a walkthrough by pointer, and finds its own way from view to view. It reads
// the level's rules only as a map. What cannot be done is thrown as Stuck.
class Walker {
 public:
  Walker(drive::Driver& driver, const std::filesystem::path& assetsFolder, int level);

  Hands& hands() { return hands_; }
  const runtime::LevelRules& rules() const { return rules_; }
  // From the splash, or from the grid, into the level. It continues a saved game.
  void enterLevel();
  void play(const Step& step);
  void goTo(const std::string& label);
  void carryOut(const Step::Command& command);
  // Out of a zoom view or a close-up.
  void stepBack();
  // Whether the level has been left for the grid.
  bool finished() { return hands_.state()["page"] == "levelpage1"; }

 private:
  void goToRoom(const std::string& room);
  std::string nextRoomTowards(const std::string& room, const std::set<std::string>& visited);
  int heldCount(int item);
  Point slotOf(int item);
  void use(int item, const std::string& target);

  Hands hands_;
  int number_;
  runtime::LevelRules rules_;
  std::map<std::string, std::set<std::string>> ways_;  // out of each room, as last seen
};

}  // namespace latchkey::walk
