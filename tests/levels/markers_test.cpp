/*
 * Checks the magnifier markers of levels 1 to 10 against a table written out by hand, without
 * playing any of them. For each level in the table the level's pack is read from disk and loaded
 * into rules, and the marker names found in its views are gathered by view label. That collection
 * must equal the table's entry exactly, so a marker that is added, dropped, renamed or moved to
 * another view makes the test fail until the table agrees.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "levels/kinds.h"
#include "tests/levels/playthrough.h"

namespace latchkey::test {
namespace {

// Goes through the same loader and the full set of kinds for every level, so the markers compared
// are those the loader yields, not a second reading of the pack's format.
runtime::LevelRules rulesOf(int level) {
  std::ostringstream bytes;
  // Binary mode keeps the pack's bytes as they are on platforms that translate line endings. The
  // temporary stream lives until the end of this statement, long enough for its buffer to be
  // copied out. A pack that cannot be opened adds nothing, and loadLevel is then handed an empty
  // string.
  bytes << std::ifstream(std::filesystem::path(kAssets) / "levels" /
                             (runtime::numbered("level", level) + ".pack"),
                         std::ios::binary)
               .rdbuf();
  // The caller gets a LevelRules object of its own, moved out of the loaded level, so it does not
  // depend on that level staying alive.
  return std::move(runtime::loadLevel(bytes.str(), levels::allKinds())->rules);
}

// The magnifier of each room marks what the room has to give, and nothing else: a view that only
// looks on, or holds nothing, is left unmarked, so that the player is not sent there.
TEST(Markers, EachRoomMarksWhatItHasToGive) {
  using Rooms = std::map<std::string, std::set<std::string>>;
  // Level number, then view label, then the marker names wanted there. The names are held in sets,
  // so their order in a list means nothing. A view without markers has to be left out altogether,
  // not given an empty set.
  const std::map<int, Rooms> wanted = {
      {1,
       {{"main1",
         {"zom3", "zom6", "zom1", "zom7", "zom2", "zom5", "zom4", "zom115", "zom114", "zom111",
          "zom200", "zom126"}},
        {"main2",
         {"zom15", "zom11", "zom9", "zom14", "zom16", "zom10", "zom8", "zom12", "zom13", "zom333",
          "zom999"}},
        {"main3",
         {"zom20", "zom23", "zom19", "zom29", "zom24", "zom22", "zom25", "zom17", "zom18", "zom21",
          "zom1111"}},
        {"main4",
         {"zom31", "zom28", "zom32", "zom27", "zom26", "zom30", "zom33", "zom224", "zom225",
          "zom144"}}}},
      {2,
       {{"main1", {"zom1", "zom5", "zom11", "zom13", "zom14", "zom18", "zom21"}},
        {"main2", {"zom3", "zom4", "zom7", "zom8", "zom9", "zom20", "zom24"}},
        {"main3", {"zom6", "zom10", "zom12", "zom17", "zom19", "zom22", "zom100"}},
        {"main4", {"zom2", "zom15", "zom16", "zom23", "zom116"}}}},
      {3,
       {{"main1", {"zom5", "zom18", "zom20", "zom1", "zom12", "zom14", "zom2", "zom17", "zom224"}},
        // The sleigh bell lies loose in the boot room, and is marked as the other loose things are.
        {"main2", {"zom8", "zom3", "zom15", "zom19", "zom116", "zom118", "zom103"}},
        {"main3", {"zom10", "zom11", "zom16", "zom4", "zom9", "zom200", "zom100", "zom1hit"}}}},
      {4,
       {{"main1", {"zom8", "zom1", "zom13", "zom3", "zom4", "zom2", "zom10", "zom111"}},
        {"main2", {"zom101"}},
        {"main3", {"zom7", "zom12", "zom9", "zom6", "zom5", "zom112"}},
        {"main4", {"zomzm2", "zom11"}},
        {"main5", {"zom14"}}}},
      {5,
       {{"main1",
         {"zom2", "zom17", "zom13", "zom8", "zom10", "zom6", "zom4", "zom1", "zom111", "zom112",
          "zom115", "zom100", "zom116"}},
        {"main2",
         {"zom14", "zom12", "zom5", "zom11", "zom3", "zom117", "zom1zm1", "zom106", "zom123"}},
        {"main3",
         {"zom7", "zom15", "zom16", "zom9", "zom126", "zom113", "zom122", "zom108", "zom118",
          "zom1111"}}}},
      {6,
       {{"main1", {"zom6", "zom22", "zom8", "zom26", "zom101"}},
        {"main2", {"zom10", "zom4", "zom3", "zom24", "zom12", "zom20", "zom104"}},
        {"main3", {"zom18", "zom19", "zom23", "zom21", "zom1hit", "zom109"}},
        {"main4",
         {"zom1", "zom2", "zom7", "zom17", "zom9", "zom25", "zom5", "zom1hit3", "zom1hit2"}}}},
      {7,
       {{"main1", {"zomhit1", "zom8", "zom2", "zom1", "zom15", "zom3"}},
        {"main2", {"zom12", "zom19", "zom6", "zom9", "zom26", "zom4", "zom23", "zom17", "zom123"}},
        {"main3", {"zom5", "zom25", "zom18", "zom14", "zom104", "zom107"}},
        {"main4", {"zomhit2", "zom13", "zom20", "zom10", "zom7", "zom16"}},
        {"main5", {"zomhit3", "zom21", "zom24", "zom11", "zom22"}}}},
      {8,
       {{"main1", {"zom19", "zom17", "zom1", "zom24", "zom4", "zom20", "zom100", "zom101"}},
        {"main2", {"zom22", "zom3", "zom7", "zom13", "zom21", "zom111", "zom9"}},
        {"main3", {"zom18", "zom11", "zom5", "zom2", "zom23", "zom113", "zom112", "zomp9"}},
        {"main4",
         {"zom25", "zom8", "zom10", "zom14", "zom16", "zom6", "zom12", "zom15", "zom106"}}}},
      {9,
       {{"main1", {"zom1", "zom4", "zom2", "zom117"}},
        {"main2", {"zom3", "zom8", "zom14", "zom10", "zom12"}},
        {"main3", {"zom6", "zom19", "zom17"}},
        {"main4", {"zom16", "zom11", "zom13", "zom5"}},
        {"main5", {"zom15", "zom7", "zom22", "zom21", "zom20", "zom18", "zom9", "zom99"}}}},
      {10,
       {{"main1", {"zom15", "zom12", "zom5", "zom101", "zom100", "zom105", "zomhit1"}},
        {"main2", {"zom17", "zom11", "zom3", "zom8", "zom21", "zom13", "zom112"}},
        {"main3", {"zom6", "zom19", "zom22", "zom16", "zom23", "zom18", "zom4", "zom115"}},
        {"main4",
         {"zom7", "zom20", "zom9", "zom24", "zom10", "zom14", "zom108", "zom102", "zom200"}}}},
  };
  for (const auto& [level, rooms] : wanted) {
    const runtime::LevelRules rules = rulesOf(level);
    // Starts empty for each level, since labels such as main1 recur from level to level and their
    // names would otherwise run together.
    Rooms marked;
    for (const auto& [label, view] : rules.views) {
      // The label's entry is made only when there is a marker to put in it, so an unmarked view
      // leaves no key behind. Making the entry before this loop would give such views empty sets,
      // which the table does not have. A name marked twice in one view counts once.
      for (const runtime::Marker& marker : view.markers) marked[label].insert(marker.name);
    }
    // Compares in both directions: in level 4, main2 must mark zom101, and a second name there
    // fails just as a missing zom101 does. A mismatch does not stop the loop, so one run reports
    // every level that differs.
    EXPECT_EQ(marked, rooms) << "level " << level;
  }
}

}  // namespace
}  // namespace latchkey::test
