#include <gtest/gtest.h>

#include "tests/levels/playthrough.h"

namespace latchkey::test {
namespace {

// Presses a point without waiting for the game to settle.
void pressAt(walk::Hands& hands, const std::string& element) {
  const Point at = hands.pointOn(element);
  hands.run("tap " + std::to_string(at.x) + " " + std::to_string(at.y));
}

TEST(Level6, ThePaySafeKeepsEachBankAndTheFlapBoardKeepsItsCodes) {
  Playthrough game(6);
  game.walker.goTo("main3");
  EXPECT_EQ(frameOf(game.hands, "clue"), 1);
  game.playUpTo("zoom5");
  game.walker.goTo("main3");
  EXPECT_EQ(frameOf(game.hands, "clue"), 27);

  game.walker.goTo("zoom5");
  game.walker.carryOut({"dial", {"s", "5", "2", "3", "4"}});
  EXPECT_TRUE(game.hands.isSet("puzzlesolved2"));
  EXPECT_EQ(frameOf(game.hands, "puzzlesolved2"), 2);
  EXPECT_EQ(framesOf(game.hands, "c", 4), "1111");

  // A wheel turned past its number stays there until the safe is shown again.
  game.walker.carryOut({"dial", {"c", "7", "4", "8", "7"}});
  EXPECT_FALSE(game.hands.isSet("puzzlesolved3"));
  game.walker.goTo("main4");
  game.walker.goTo("zoom5");
  EXPECT_EQ(frameOf(game.hands, "puzzlesolved2"), 2);
  EXPECT_EQ(framesOf(game.hands, "c", 4), "1111");

  game.walker.carryOut({"dial", {"c", "6", "4", "8", "7"}});
  game.walker.goTo("main4");
  game.walker.goTo("zoom5");
  EXPECT_EQ(frameOf(game.hands, "puzzlesolved2"), 3);
  EXPECT_EQ(framesOf(game.hands, "a", 4), "1111");
  EXPECT_FALSE(game.hands.isSet("puzzlesolved4"));

  game.walker.carryOut({"dial", {"a", "7", "3", "4", "2"}});
  game.walker.carryOut({"dial", {"q", "1", "5", "4", "7"}});
  EXPECT_TRUE(game.hands.isSet("puzzlesolved5"));
  EXPECT_EQ(frameOf(game.hands, "puzzlesolved2"), 19);
  EXPECT_TRUE(game.hands.reach("object20"));
}

TEST(Level6, TheSortingBoardIsWonByItsLastMoveEvenWhenLeftAtOnce) {
  Playthrough game(6);
  game.playUpTo("zoom6");
  walk::Step sorting = game.steps[game.next];
  auto& moves = sorting.commands.front().words;
  const std::string to = moves.back();
  moves.pop_back();
  const std::string from = moves.back();
  moves.pop_back();
  sorting.commands.resize(1);
  game.walker.play(sorting);
  ASSERT_FALSE(game.hands.isSet("puzzlesolved6"));
  ASSERT_TRUE(game.hands.reach("skip"));

  game.hands.tap("a" + from);
  pressAt(game.hands, "a" + to);
  game.hands.run("wait 600");
  // The move has landed: the win is kept, and no skip is sold for it any more.
  EXPECT_TRUE(game.hands.isSet("puzzlesolved6"));
  EXPECT_FALSE(game.hands.reach("skip"));
  pressAt(game.hands, "backbtn");
  game.hands.run("settle");
  EXPECT_EQ(game.hands.label(), "main1");

  game.walker.goTo("zoom6");
  EXPECT_EQ(frameOf(game.hands, "puzzlesolved6"), 2);
  EXPECT_TRUE(game.hands.reach("object13"));
}

TEST(Level6, EveryPullOfAPressLeverIsSeenEvenBeforeTheChartIsRead) {
  Playthrough game(6);
  game.walker.goTo("zoom22");
  ASSERT_FALSE(game.hands.isSet("Clue21_saw"));
  // The pull counts for nothing yet, and the counter stays dark; the lever still goes down, and
  // comes up again.
  for (const std::string lever : {"s3", "s1"}) {
    pressAt(game.hands, lever);
    EXPECT_EQ(frameOf(game.hands, lever), 2) << lever;
    game.hands.run("wait 200");
    EXPECT_EQ(frameOf(game.hands, lever), 1) << lever;
  }
}

TEST(Level6, APressOnALockThatWaitsForItsClueIsSeenAndCountsForNothing) {
  // The office keypad, whose buttons latch, and the peg panel, whose pegs stay marked.
  struct Lock {
    std::string view, clue, button;
  };
  for (const auto& [view, clue, button] :
       {Lock{"zoom12", "Clue11_saw", "s1"}, Lock{"zoom20", "obj_taken8", "s1"}}) {
    Playthrough game(6);
    game.walker.goTo(view);
    ASSERT_FALSE(game.hands.isSet(clue)) << view;
    pressAt(game.hands, button);
    game.hands.run("wait 120");
    EXPECT_EQ(frameOf(game.hands, button), 2) << view << " " << button;
    game.hands.run("wait 200");
    EXPECT_EQ(frameOf(game.hands, button), 1) << view << " " << button;
  }
}

}  // namespace
}  // namespace latchkey::test
