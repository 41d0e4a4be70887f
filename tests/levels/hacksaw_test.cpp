#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "tests/levels/playthrough.h"

namespace latchkey::test {
namespace {

// The snapped hacksaw that levels 3 and 6 share: the round blade laid in its print cuts the wire,
// and then the step has to explain itself. All that is spent falls out of the picture, and the
// straight blade lies alone in the middle of the close-up, level and large, to be taken.
struct SawCase {
  int level;
  std::string closeUp;
  std::string reward;
  std::string taken;
};

class HacksawCloseUp : public testing::TestWithParam<SawCase> {};

TEST_P(HacksawCloseUp, OnceTheWirePartsTheBladeLiesAloneInTheMiddle) {
  const SawCase& saw = GetParam();
  Playthrough game{saw.level};
  game.playUpTo(saw.closeUp);
  EXPECT_TRUE(boundsOf(game.hands, "spent")) << "the snapped frame is not drawn";
  EXPECT_FALSE(game.hands.reach(saw.reward)) << "the blade can be taken before the wire is cut";

  game.walker.carryOut(game.steps[game.next].commands.front());  // the round blade, dropped
  const auto spent = boundsOf(game.hands, "spent");
  EXPECT_TRUE(!spent || spent->y >= 480) << "the spent pieces are still in the picture";

  // Lying level across the middle of the close-up (the page left of the inventory strip), the
  // blade is taken by a press a third of its length left of the middle.
  const double middleX = 362;
  const double middleY = 250;
  const auto blade = boundsOf(game.hands, saw.reward);
  ASSERT_TRUE(blade && game.hands.reach(saw.reward));
  EXPECT_LT(std::abs(blade->centre().x - middleX), 20);
  EXPECT_LT(std::abs(blade->centre().y - middleY), 20);
  EXPECT_GT(blade->width, 300);                // large
  EXPECT_LT(blade->height, blade->width / 4);  // and level
  game.hands.tap(Point{middleX - 110, middleY});
  EXPECT_TRUE(game.hands.isSet(saw.taken)) << "the blade is not where the middle is";
  EXPECT_FALSE(game.hands.reach(saw.reward));
}

INSTANTIATE_TEST_SUITE_P(Levels, HacksawCloseUp,
                         testing::Values(SawCase{3, "iner4", "object14", "obj_taken14"},
                                         SawCase{6, "iner1", "object11", "obj_taken11"}),
                         [](const auto& shown) {
                           return "Level" + std::to_string(shown.param.level);
                         });

}  // namespace
}  // namespace latchkey::test
