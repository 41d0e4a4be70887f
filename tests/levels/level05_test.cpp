/*
 * Plays level 5 up to a chosen view, then checks what its clips and inventory show there. Every
 * test builds its own Playthrough. Within a test the order counts, as each step carries the same
 * game forward.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/levels/playthrough.h"

namespace latchkey::test {
namespace {

TEST(Level5, RingPiecesTravelBothWaysRoundTheRing) {
  Playthrough game(5);
  game.playUpTo("zoom19");
  auto fillSlots = game.steps[game.next];
  // Only the step's first three commands are played, leaving the rest of it undone.
  fillSlots.commands.resize(3);
  game.walker.play(fillSlots);

  struct Trip {
    int from, to;
    std::string path;
    int first, last;
  };
  // Each pair sends a piece to place 5 and back, which empties 5 for the next pair.
  for (const Trip& trip : {Trip{1, 5, "tw1", 2, 27}, Trip{5, 1, "tw", 84, 109},
                           Trip{4, 5, "tw", 73, 83}, Trip{5, 4, "tw1", 28, 38}}) {
    const std::string from = runtime::numbered("mc/q", trip.from);
    SCOPED_TRACE(from);
    // Read before the tap, to recognise the piece in the moving clip and at its destination.
    const int piece = frameOf(game.hands, from);
    const Point at = game.hands.pointOn(from);
    game.hands.run("tap " + std::to_string(at.x) + " " + std::to_string(at.y));
    EXPECT_GE(frameOf(game.hands, trip.path), trip.first);
    EXPECT_LT(frameOf(game.hands, trip.path), trip.last);
    EXPECT_EQ(frameOf(game.hands, trip.path + "/q1"), piece);

    game.hands.run("settle");
    EXPECT_EQ(frameOf(game.hands, trip.path), 0);
    EXPECT_EQ(frameOf(game.hands, runtime::numbered("mc/q", trip.to)), piece);
  }
}

TEST(Level5, ThePapyrusStaysUntilBothOfItsLocksAreOpen) {
  Playthrough game(5);
  game.playUpTo("zoom3");
  EXPECT_TRUE(holds(game.hands, 2));
  game.playUpTo("zoom5");
  EXPECT_FALSE(holds(game.hands, 2));
}

TEST(Level5, TheMendedTileStaysMendedAndTheSolvedCollarStaysShut) {
  Playthrough game(5);
  game.playUpTo("zoom11");
  game.walker.goTo("iner4");
  EXPECT_EQ(frameOf(game.hands, "zm3"), 2);

  game.playUpTo("zoom12");
  EXPECT_TRUE(game.hands.reach("object24"));
  EXPECT_FALSE(game.hands.reach("zoom20"));
}

TEST(Level5, TheScalesLightALampForEachRightPressUntilAWrongOne) {
  Playthrough game(5);
  game.playUpTo("zoom10");
  struct Press {
    int pan, lamps;
  };
  // The order begins 1 2 1 2 2 1; a press out of turn puts every lamp out.
  for (const Press& press : {Press{1, 1}, Press{2, 2}, Press{1, 3}, Press{1, 0}, Press{1, 1}}) {
    game.hands.tap(game.hands.pointOn(runtime::numbered("s", press.pan)));
    // Three lamps give frame 4. The fourth press, pan 1 where 2 is due, gives 0 and does not
    // itself start a new run.
    EXPECT_EQ(frameOf(game.hands, "m1"), press.lamps == 0 ? 0 : press.lamps + 1);
  }
}

}  // namespace
}  // namespace latchkey::test
