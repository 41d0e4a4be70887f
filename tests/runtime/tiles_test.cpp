/*
 * Each kind of tile puzzle is played here through presses on its tiles or buttons, and the frames
 * of the tiles are read as the layout. Much depends on when the next press comes: play is used for
 * finished moves, tapEach for presses that arrive while something still turns or slides. Some
 * tests leave the view or resume in the middle, to see which part of a puzzle is kept and which
 * starts afresh.
 */
#include "tests/runtime/played_level.h"

namespace latchkey::runtime {
namespace {

TEST_F(Kit, AFreeSwapKeepsItsLayoutAndWaitsForItsPrerequisite) {
  play({"object3", "zoom17", "a1", "a3"});
  EXPECT_THAT(frames("a"), ElementsAre(2, 1, 3));
  resume();
  EXPECT_THAT(frames("a"), ElementsAre(2, 1, 3));
  // From 2, 1, 3 this swap reaches the solved order 1, 2, 3, but object1 has not been taken yet,
  // so the puzzle stays unsolved.
  play({"a1", "a2"});
  EXPECT_FALSE(isSet("puzzlesolved11"));

  play({"backbtn", "object1", "zoom17"});
  // Two presses on the same tile mark and unmark it, which leaves 1, 2, 3 in place. With object1
  // taken, the puzzle now finishes. After 1299 ms its member still rests on frame 1 and input is
  // free.
  tapEach({"a2", "a2"});
  wait(1299ms);
  EXPECT_EQ(frame("puzzlesolved11"), 1);
  EXPECT_FALSE(locked());
  settle();
  EXPECT_EQ(frame("puzzlesolved11"), 12);
  EXPECT_THAT(frames("a"), ElementsAre(1, 2, 3));
}

TEST_F(Kit, NoTileTakesAPressDuringAMove) {
  // Marking a tile brings it to the front, which must not lift it over the blocker.
  play({"zoom17", "a3", "a3"});
  // The first two presses swap 3, 1, 2 into 1, 3, 2, and the third comes during that move. Had it
  // marked a3, the later press on a1 would swap those two and give 2, 3, 1.
  tapEach({"a1", "a2", "a3"});
  settle();
  play({"a1"});
  EXPECT_THAT(frames("a"), ElementsAre(1, 3, 2));
}

TEST_F(Kit, ASlidePuzzleBehindACoverAndASlotMovesTilesIntoTheEmptyCell) {
  play({"object10", "zoom18", "puzzlesolved12/mc"});
  drop(kGem, "s1");
  EXPECT_EQ(frame("puzzlesolved12"), 3);
  tapEach({"q3", "q2"});
  EXPECT_FALSE(shows("hide_mc1"));
  tap("q1");
  // Resuming puts the cover back, hence frame 1, but the gem stays in its slot: one press on the
  // cover is enough to reach the tiles again.
  resume();  // in mid-move
  EXPECT_EQ(frame("puzzlesolved12"), 1);
  play({"puzzlesolved12/mc"});
  EXPECT_THAT(frames("q"), ElementsAre(3, 1, 2, 2));
  play({"q3", "q4", "q2"});
  EXPECT_EQ(frame("puzzlesolved12"), 14);
}

TEST_F(Kit, ATwoPressSlideFollowsItsOneWayTableAndStartsAfresh) {
  // These presses leave the starting layout 1, 3, 3 as it was. The tile goes from the first cell
  // to the second, but not straight to the third.
  play({"zoom19", "a2", "a1", "a3"});
  EXPECT_THAT(frames("a"), ElementsAre(1, 3, 3));
  // The first pair moves the tile on and gives 3, 1, 3. The second pair asks for the way back,
  // which is refused.
  play({"a1", "a2", "a2", "a1"});
  EXPECT_THAT(frames("a"), ElementsAre(3, 1, 3));
  revisit();
  EXPECT_THAT(frames("a"), ElementsAre(1, 3, 3));
  play({"a1", "a2"});
  tapEach({"a2", "a3"});
  // The winning frame appears 900 ms after the last press, not a millisecond earlier.
  wait(899ms);
  EXPECT_EQ(frame("puzzlesolved13"), 1);
  wait(1ms);
  EXPECT_EQ(frame("puzzlesolved13"), 2);
}

// The view is left before those 900 ms have passed. The win must be kept from the last press on,
// with the skip button gone at once, and the view must come back in its solved state.
TEST_F(Kit, TheWinningMoveIsKeptEvenIfTheViewIsLeftAtOnce) {
  play({"object1", "zoom19", "a1", "a2"});
  EXPECT_TRUE(shows("skip"));
  tapEach({"a2", "a3"});
  EXPECT_FALSE(shows("skip"));
  EXPECT_EQ(held(kKey), 0);
  revisit();
  EXPECT_TRUE(isSet("puzzlesolved13"));
  EXPECT_EQ(frame("puzzlesolved13"), 2);
  EXPECT_THAT(frames("a"), ElementsAre(3, 3, 1));
}

// The second press on bt1 falls into the turn and is lost, so 3, 1, 2 is the result of one
// rotation. Solving this puzzle also leads back to main1 without a press.
TEST_F(Kit, AnAnimatedRotationIgnoresPressesWhileItTurns) {
  tapEach({"zoom20", "bt1", "bt1"});
  settle();
  EXPECT_THAT(frames("a"), ElementsAre(3, 1, 2));
  play({"bt2"});
  EXPECT_TRUE(isSet("puzzlesolved14"));
  EXPECT_EQ(view(), "main1");
}

TEST_F(Kit, AnInstantRotationTakesEveryPressAndStaysWon) {
  // All three presses count here, though no time is left between them. The frames change once more
  // by the time the puzzle shows as solved.
  tapEach({"zoom21", "bt1", "bt1", "bt2"});
  EXPECT_THAT(frames("a"), ElementsAre(3, 2, 1));
  wait(200ms);
  EXPECT_EQ(frame("puzzlesolved15"), 2);
  EXPECT_THAT(frames("a"), ElementsAre(2, 3, 1));
}

}  // namespace
}  // namespace latchkey::runtime
