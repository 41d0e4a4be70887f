#include <gtest/gtest.h>

#include "tests/levels/playthrough.h"

namespace latchkey::test {
namespace {

// The bird-feeder box wants each button pressed a set number of times, one run after another.
TEST(Level8, TheFeederBoxCountsEachRunOfPresses) {
  struct Case {
    const char* what;
    std::vector<int> presses;
    bool opens;
  };
  const std::vector<int> right = {1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4};
  const std::vector<Case> cases = {
      {"one press short", {right.begin(), right.end() - 1}, false},
      {"the runs in another order",
       {4, 4, 4, 4, 4, 3, 3, 3, 3, 3, 3, 1, 1, 1, 1, 2, 2, 2, 2, 2},
       true},
      {"a run left half done, whose leaving press counts for its own button",
       {1, 1, 2, 2, 2, 2, 2, 1, 1, 1, 1, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4},
       true},
      {"a run pressed once too often",
       {1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4},
       false},
      {"a finished button pressed again",
       {1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 1, 4, 4, 4, 4, 4},
       false},
  };
  Playthrough game(8);
  game.playUpTo("zoom21");
  for (const Case& tried : cases) {
    SCOPED_TRACE(tried.what);
    game.walker.goTo("main2");
    game.walker.goTo("zoom21");  // the counts start afresh
    for (const int k : tried.presses) game.hands.tap(runtime::numbered("s", k));
    game.hands.run("settle");
    EXPECT_EQ(game.hands.isSet("puzzlesolved13"), tried.opens);
    if (tried.opens) return;
  }
}

// The moonstone in its cup numbers the moths for long enough to read five of them against the
// collector's card, then goes dark and stays in the inventory to be laid there again.
TEST(Level8, TheMoonstoneNumbersTheMothsForLongEnoughAndAsOftenAsItIsLaidInItsCup) {
  Playthrough game(8);
  game.playUpTo("zoom13");
  // Pointer events alone, so that the cup's glow is still under way afterwards.
  const auto dropStone = [&game] {
    int slot = 0;
    for (const auto& stack : game.hands.state()["inventory"]) {
      if (stack["item"] == 14) slot = stack["slot"];
    }
    ASSERT_NE(slot, 0);
    const Point from = game.hands.pointOn(runtime::numbered("pos", slot));
    const Point to = game.hands.centreOf("zm1");
    for (const auto& [verb, at] :
         {std::pair{"press", from}, {"move", (from + to) * 0.5}, {"release", to}})
      game.hands.run(std::string(verb) + " " + std::to_string(at.x) + " " + std::to_string(at.y));
  };
  for (int laid = 1; laid <= 2; ++laid) {
    SCOPED_TRACE(laid);
    dropStone();
    game.hands.run("wait 12000");
    // Frames 12 to 43 show every number at full strength.
    EXPECT_GE(frameOf(game.hands, "zm1"), 12);
    EXPECT_LE(frameOf(game.hands, "zm1"), 43);
    game.hands.run("settle");
    EXPECT_EQ(frameOf(game.hands, "zm1"), 1);
    EXPECT_TRUE(holds(game.hands, 14));
  }
}

// Levels 7 and 8 once shared one save, so that each continued or erased the other's game.
TEST(Level8, KeepsItsSaveApartFromLevelSevens) {
  Playthrough seventh(7);
  seventh.playUpTo("main1");
  ASSERT_TRUE(seventh.hands.isSet("obj_taken1"));

  Playthrough eighth(8, seventh.data.path());
  EXPECT_FALSE(eighth.hands.isSet("obj_taken1"));
  EXPECT_FALSE(eighth.hands.isSet("Clue3_saw"));
  eighth.playUpTo("main2");
  ASSERT_TRUE(eighth.hands.isSet("obj_taken10"));

  Playthrough again(7, eighth.data.path());
  EXPECT_TRUE(again.hands.isSet("obj_taken1"));
  EXPECT_FALSE(again.hands.isSet("obj_taken10"));
}

}  // namespace
}  // namespace latchkey::test
