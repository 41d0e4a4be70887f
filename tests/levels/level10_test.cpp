#include <gtest/gtest.h>

#include "tests/levels/playthrough.h"

namespace latchkey::test {
namespace {

// The caretaker's broom is the only way into the library: no arrow may lead round it.
TEST(Level10, TheLibraryStaysShutUntilTheBroomIsMoved) {
  Playthrough game(10);
  game.walker.goTo("main1");
  EXPECT_FALSE(game.hands.reach("main2"));

  game.hands.tap("open20/btn");
  game.hands.run("settle");
  EXPECT_TRUE(game.hands.reach("main2"));
  EXPECT_FALSE(game.hands.reach("open20/btn"));
}

// Moved, the broom and the bucket are set down beside the library door, which swings open: they do
// not vanish, the way in shows once the door is open, and all stands so on every later visit.
TEST(Level10, TheBroomAndBucketAreSetAsideAndTheDoorSwingsOpen) {
  Playthrough game(10);
  game.walker.goTo("main1");
  EXPECT_EQ(frameOf(game.hands, "libraryDoor"), 1);

  const auto broom = game.hands.reach("open20/btn");
  ASSERT_TRUE(broom);
  game.hands.run("tap " + std::to_string(broom->x) + " " + std::to_string(broom->y));
  game.hands.run("wait 200");
  const int midway = frameOf(game.hands, "libraryDoor");
  EXPECT_GT(midway, 1);
  EXPECT_LT(midway, 24);
  EXPECT_FALSE(game.hands.reach("main2"));  // no way through the door before it stands open
  game.hands.run("settle");
  EXPECT_EQ(frameOf(game.hands, "libraryDoor"), 24);

  game.walker.goTo("main2");
  game.walker.goTo("main1");
  EXPECT_EQ(frameOf(game.hands, "libraryDoor"), 24);
}

// The blackboard offers its hint once the duster is at hand, and not after it has been used.
TEST(Level10, TheBlackboardOffersItsHintWhileTheDusterWaits) {
  Playthrough game(10);
  game.playUpTo("main3");
  game.walker.goTo("zoom6");
  EXPECT_FALSE(game.hands.reach("hint_btn"));

  game.playUpTo("zoom6");
  EXPECT_TRUE(game.hands.reach("hint_btn"));

  game.walker.play(game.steps.at(game.next++));
  game.walker.goTo("main3");
  game.walker.goTo("zoom6");
  EXPECT_FALSE(game.hands.reach("hint_btn"));
}

}  // namespace
}  // namespace latchkey::test
