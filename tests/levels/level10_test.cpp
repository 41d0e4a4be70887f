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
