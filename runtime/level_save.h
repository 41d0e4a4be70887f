#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/store.h"
#include "runtime/data.h"
#include "runtime/inventory.h"
#include "runtime/level.h"

namespace latchkey::runtime {

// The game's state and its copy in the level's store. Every change goes to both at once, and
// whatever is read back is checked: a value that the level cannot have counts as absent.
class LevelSave {
 public:
  LevelSave(const LevelRules& level, platform::Store& store, stage::Node& scene)
      : level_(level), sharedobj(store), data_{.stageIns = &scene} {}

  const Data& data() const { return data_; }
  const Inventory& inventory() const { return inventory_; }
  long long timeCount() const { return timeCount_; }

  // A save exists from the first pickup on.
  bool exists() const;
  // Restores the game from the store.
  void sharedfun();
  // Resets the game and empties the store.
  void erase();

  void set(Flag flag);
  // Called after each flag that is set, so that what shows by flags can follow at once.
  void onFlagSet(std::function<void()> call) { flagSet_ = std::move(call); }
  void setResumeView(const std::string& label);
  void setLayout(int number, const std::vector<int>& tiles);
  void countSecond();
  // Picks one unit up: the flag, the slot and the mark of a save go into the store together.
  void take(int item, Flag flag);
  void useUp(int item, int units);
  // Writes the record of every slot.
  void restore();

 private:
  // Reads the tile layouts, and writes a fresh one for each that is missing.
  void storearrshard();
  void readInventory();

  const LevelRules& level_;
  platform::Store& sharedobj;  // the level's store
  Data data_;
  Inventory inventory_;
  long long timeCount_ = 0;  // seconds of play
  std::function<void()> flagSet_;
};

}  // namespace latchkey::runtime
