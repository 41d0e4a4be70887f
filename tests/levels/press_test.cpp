#include <gtest/gtest.h>

#include "tests/levels/playthrough.h"

namespace latchkey::test {
namespace {

// A button of a lock that must be pressed in an order or a number of times, in the view that holds
// it.
struct PressedButton {
  int level;
  std::string view;
  std::string button;
};

// Every button of these locks goes down under a press, right or wrong, and comes up again, so that
// a player sees that the press was taken.
TEST(Presses, EachButtonOfAnOrderLockGoesDownUnderAPressAndRisesAgain) {
  const std::vector<PressedButton> buttons{
      {1, "zoom18", "s2"},   // the cupboard's two leaves
      {2, "zoom15", "s3"},   // the jug buttons of the kiln
      {2, "zoom24", "c4"},   // the dishes, once all five are set in
      {3, "zoom9", "s2"},    // the gauge box
      {3, "zoom10", "s5"},   // the stars behind the shutter
      {5, "zoom10", "s1"},   // the scales' pans
      {7, "main3", "s2"},    // the loggia's two bells
      {8, "zoom2", "s4"},    // the bee box's flowers
      {8, "zoom7", "s1"},    // the caterpillar hutch
      {8, "zoom17", "s3"},   // the stepping stones of the stone block
      {8, "zoom21", "s2"},   // the egg box, whose buttons count presses
      {9, "zoom17", "s8"},   // the chart's rocks, a decoy among them
      {9, "zoom20", "s1"},   // the horn's pull and the bell's rope
      {10, "zoom15", "s3"},  // the bell board
  };
  for (const auto& [level, view, button] : buttons) {
    SCOPED_TRACE(testing::Message() << "level " << level << ", " << view << ", " << button);
    Playthrough game(level);
    game.playUpTo(view);
    // What the walkthrough does there before its first press: a cover lifted, slots filled.
    for (const auto& command : game.steps[game.next].commands) {
      if (command.verb == "press") break;
      game.walker.carryOut(command);
    }
    game.hands.run("settle");
    ASSERT_EQ(frameOf(game.hands, button), 1);
    const Point at = game.hands.pointOn(button);
    game.hands.run("tap " + std::to_string(at.x) + " " + std::to_string(at.y));
    EXPECT_EQ(frameOf(game.hands, button), 2);
    game.hands.run("wait 200");
    EXPECT_EQ(frameOf(game.hands, button), 1);
  }
}

}  // namespace
}  // namespace latchkey::test
