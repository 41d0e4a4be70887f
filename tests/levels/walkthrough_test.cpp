/*
 * Plays the walkthrough of each level that has one, from entering the level to its end. It then
 * checks that the coins stand at 200 and that the level's entry in the grid has the finished look.
 */
#include <gtest/gtest.h>

#include "tests/levels/playthrough.h"

namespace latchkey::test {
namespace {

class Walkthrough : public testing::TestWithParam<int> {};

TEST_P(Walkthrough, LeadsFromTheGridToTheExitWithoutPaying) {
  Playthrough game(GetParam());
  game.playOn();

  ASSERT_TRUE(game.walker.finished());
  EXPECT_EQ(game.hands.state()["coins"], 200);
  constexpr int kFinishedLook = 4;
  // Stays 0 if the entry is not among the elements, so a missing entry fails as well.
  int look = 0;
  for (const auto& element : game.hands.state()["elements"]) {
    if (element["path"] == runtime::numbered("dragger/dragger/S", GetParam()))
      look = element["frame"];
  }
  EXPECT_EQ(look, kFinishedLook);
}

INSTANTIATE_TEST_SUITE_P(Levels, Walkthrough, testing::ValuesIn(shippedLevels()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace latchkey::test
