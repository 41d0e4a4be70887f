/*
 * Checks what ProgressStore reads from the store "room1", what it falls back on and what it writes
 * there. The tests work on stores in memory and pass 9 as the current day, then look at the fields
 * or at the raw values. A second ProgressStore built on the same stores shows what was really
 * saved.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/memory_stores.h"
#include "shell/progress_store.h"

namespace latchkey::test {
namespace {

using shell::ProgressStore;

TEST(ProgressStore, AFirstStartWritesItsDefaultsUnderTheirSpellings) {
  platform::MemoryStores stores;
  platform::MemoryStore& record = stores.open("room1");
  ProgressStore progress(stores, 9);
  EXPECT_EQ(record.values.size(), 509);
  EXPECT_EQ(record.flushes, 1);
  EXPECT_EQ(record.getAs<double>("giftDay"), 1);
  // An absent key would turn into 0 and fail, so NaN itself must have been stored.
  EXPECT_TRUE(std::isnan(record.getAs<double>("lastcommanShare").value_or(0)));
  EXPECT_EQ(record.getAs<bool>("levelopen_20"), true);
  for (const char* key : {"levelopen_21", "flevelopen_1", "wlevelopen_100", "Walkthrough_1",
                          "levelCompletedPoints_100", "isFacebookAvaiable", "isFacebookAvaiable1",
                          "isTwitterAvaiable", "commanShare"}) {
    EXPECT_EQ(record.getAs<bool>(key), false) << key;
  }
  progress.storeobject();
  EXPECT_EQ(record.getAs<double>("coinPoint"), 200);
  EXPECT_EQ(record.getAs<double>("Index"), 1);
  EXPECT_EQ(record.getAs<double>("mycoinvar"), 0);
}

TEST(ProgressStore, TakesWhatIsStoredAndKeepsOnlyTodaysShares) {
  platform::MemoryStores stores;
  // Types may differ from the field's: 1.0 opens level 25 and "7" is read as 7. The share of day 9
  // keeps its flag, the invite of day 8 loses it, and a balance of 0 is not taken for a missing
  // one.
  stores.open("room1").values = {
      {"coinPoint", 0.0},           {"levelopen_25", 1.0},        {"giftDay", std::string("7")},
      {"lastFbShare", 9.0},         {"isFacebookAvaiable", true}, {"lastFbInvite", 8.0},
      {"isFacebookAvaiable1", true}};
  const ProgressStore progress(stores, 9);
  EXPECT_EQ(progress.coinPoint, 0);
  EXPECT_TRUE(progress.levelopen[25]);
  EXPECT_EQ(progress.giftDay, 7);
  EXPECT_TRUE(progress.isFacebookAvaiable);
  EXPECT_FALSE(progress.isFacebookAvaiable1);
}

TEST(ProgressStore, ABalanceThatCannotBeRightReadsAsAbsent) {
  const std::vector<platform::StoreValue> balances{-1.0,
                                                   std::numeric_limits<double>::infinity(),
                                                   std::nan(""),
                                                   true,
                                                   std::string("40"),
                                                   platform::StoreList{40.0}};
  // Stricter than giftDay above: the string "40" gives the default of 200, not 40.
  for (const platform::StoreValue& balance : balances) {
    platform::MemoryStores stores;
    stores.open("room1").set("coinPoint", balance);
    EXPECT_EQ(ProgressStore(stores, 9).coinPoint, 200);
  }
}

TEST(ProgressStore, AFinishOpensTheNextLevelAndMovesTheCounterOnlyInOrder) {
  platform::MemoryStores stores;
  ProgressStore progress(stores, 9);
  // The counter starts at 1, so finishing 1 moves it to 2. Level 3 is then out of turn and leaves
  // it, and 2 takes it to 3. Each finish opens the level after it, save that 31 leaves 32 shut.
  for (const auto& [level, index] : {std::pair{1, 2}, {3, 2}, {2, 3}, {30, 3}, {31, 3}, {70, 3}}) {
    progress.finishLevel(level);
    const ProgressStore stored(stores, 9);
    EXPECT_EQ(stored.Index, index) << level;
    EXPECT_TRUE(stored.flevelopen.at(level)) << level;
    EXPECT_EQ(stored.levelopen.at(level + 1), level != 31) << level;
  }
}

}  // namespace
}  // namespace latchkey::test
