#pragma once

#include <array>
#include <limits>

#include "platform/store.h"

namespace latchkey::shell {

// The player's progress and coins. The fields are the working copy; each is stored under its own
// name, so none may be respelt. Whatever the two writers store within one turn of the event loop is
// committed as one, which keeps a payment together with what it bought.
class ProgressStore {
 public:
  static constexpr int kRecordedLevels = 100;

  // Reads the record, and clears the share rewards of earlier days.
  ProgressStore(platform::Stores& stores, int dayOfMonth);

  // Saves the progress counter and the balance.
  void storeobject();
  // Saves everything else.
  void storeobject1();

  // Records the end of a level, and opens the next one.
  void finishLevel(int lev);
  bool spunToday() const { return giftDay == today_; }
  void noteSpin() { giftDay = today_; }

  using LevelFlags = std::array<bool, kRecordedLevels + 1>;  // by level; entry 0 is not used
  static constexpr double kNever = std::numeric_limits<double>::quiet_NaN();

  double Index = 1;        // the next level of a play-through in order
  double mycoinvar = 0;    // only carried along
  double coinPoint = 200;  // the balance

  double giftDay = 1;                 // the day of the month of the last daily spin
  LevelFlags levelopen{};             // may be played
  LevelFlags flevelopen{};            // finished
  LevelFlags wlevelopen{};            // the grid's third state, which nothing sets
  LevelFlags Walkthrough{};           // only carried along
  LevelFlags levelCompletedPoints{};  // only carried along

  // The day of the month on which each share reward was taken, and whether that was today.
  double lastFbShare = kNever;
  double lastFbInvite = kNever;
  double lastTwShare = kNever;
  double lastcommanShare = kNever;
  bool isFacebookAvaiable = true;
  bool isFacebookAvaiable1 = false;
  bool isTwitterAvaiable = false;
  bool commanShare = false;

 private:
  // Each calls `visit(key, field)` for the keys of one writer.
  void visitBalance(const auto& visit);
  void visitRest(const auto& visit);
  void checkshare();

  platform::Store& store_;
  int today_;
};

}  // namespace latchkey::shell
