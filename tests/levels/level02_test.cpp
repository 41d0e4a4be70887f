#include <gtest/gtest.h>

#include "tests/levels/playthrough.h"
#include "tests/levels/slide_search.h"

namespace latchkey::test {
namespace {

class Level2 : public testing::Test {
 protected:
  int frameOf(const std::string& name) { return test::frameOf(game.hands, name); }
  std::string framesOf(const std::string& prefix, int count) {
    return test::framesOf(game.hands, prefix, count);
  }
  void press(const std::string& prefix, std::initializer_list<int> numbers) {
    for (const int k : numbers) game.hands.tap(runtime::numbered(prefix, k));
  }

  Playthrough game{2};
};

TEST_F(Level2, LampsResetAndAreWonOnlyByALastPressOnTheMiddle) {
  game.playUpTo("zoom6");
  walk::Step fillSlots = game.steps[game.next];
  fillSlots.commands.resize(1);
  game.walker.play(fillSlots);
  const std::string start = "1121111211221221121111211";
  ASSERT_EQ(framesOf("a", 25), start);

  press("a", {13});
  EXPECT_EQ(framesOf("a", 25), "1121111111212121111111211");
  game.hands.tap("reset");
  EXPECT_EQ(framesOf("a", 25), start);

  press("a", {1, 3, 4, 9, 21, 11, 12, 23, 24, 19, 14, 13});
  EXPECT_FALSE(game.hands.isSet("puzzlesolved3"));
  press("a", {13});
  EXPECT_TRUE(game.hands.isSet("puzzlesolved3"));
}

TEST_F(Level2, APlotTakesOnlyItsOwnThreeSwitchesAndOnlyWithThePlan) {
  game.walker.goTo("zoom16");
  game.hands.tap("puzzlesolved10/mc");
  press("a", {1, 4, 8});
  EXPECT_EQ(framesOf("s", 9), "111111111");

  game.playUpTo("zoom16");
  game.hands.tap("puzzlesolved10/mc");
  press("a", {1, 4, 7, /* two rows */ 1, 2, 8, /* a repeat */ 1, 1, 4});
  EXPECT_EQ(framesOf("s", 9), "111111111");
  press("a", {8, 1, 4, /* and another */ 6, 9, 2});
  EXPECT_EQ(framesOf("s", 9), "411113111");
  EXPECT_EQ(framesOf("a", 9), "111111111");
}

TEST_F(Level2, APlotBegunAsTheLastIsPlantedCountsAndTheWonBoardRestsDark) {
  game.playUpTo("zoom16");
  game.hands.tap("puzzlesolved10/mc");
  // Taps straight after one another, without waiting for the switches of a try to go out.
  const auto quickly = [this](std::initializer_list<int> numbers) {
    for (const int k : numbers) {
      const Point at = game.hands.pointOn(runtime::numbered("a", k));
      game.hands.run("tap " + std::to_string(at.x) + " " + std::to_string(at.y));
    }
  };
  quickly({1, 4, 8, 1, 5, 7});
  game.hands.run("settle");
  EXPECT_EQ(framesOf("s", 9), "421111111");

  press("a", {1, 6, 9, 2, 4, 7, 2, 5, 8, 2, 6, 9, 3, 4, 9, 3, 5, 8, 3, 6, 7});
  ASSERT_TRUE(game.hands.isSet("puzzlesolved10"));
  EXPECT_EQ(framesOf("a", 9), "111111111");
}

TEST_F(Level2, TheFillerStopsAtTheEndsOfItsRailAndAtAFullBottle) {
  game.walker.goTo("zoom18");
  press("bt", {1, 3, 3, 3, 3, 3, 3, 2, 2, 2, 2, 2, 3});
  EXPECT_EQ(frameOf("bt3"), 5);
  EXPECT_EQ(framesOf("s1", 5) + framesOf("s2", 5) + framesOf("s5", 5), "222221111121111");
  EXPECT_FALSE(game.hands.isSet("puzzlesolved11"));
}

// The cork board's three pieces are a long way from home; a player who finds the way needs no more.
TEST(Level2Board, TheCorkBoardTakesFortyTwoPressesAtFewest) {
  EXPECT_EQ(fewestPresses(readSlide(2, "zoom9")), 42);
}

// A skip opens the lamps without the pause that follows a winning press, and the plots take the
// plan away as their win does.
TEST_F(Level2, ASkipOpensTheLampsAndThePlotsAtOnce) {
  for (const auto& [view, board, flag] : {std::tuple{"zoom6", "zm13", "puzzlesolved3"},
                                          {"zoom16", "puzzlesolved10", "puzzlesolved10"}}) {
    SCOPED_TRACE(view);
    game.playUpTo(view);
    walk::Step opening = game.steps[game.next];
    opening.commands.resize(1);  // the slots filled, or the cover lifted
    game.walker.play(opening);
    game.buySkip();
    EXPECT_TRUE(game.hands.isSet(flag));
    EXPECT_EQ(frameOf(board), 3);
    game.takeOnly();
  }
  EXPECT_FALSE(holds(game.hands, 9));
}

}  // namespace
}  // namespace latchkey::test
