/*
 * Works through locks solved by pressing: dials, staged locks, step buttons, sequences, latching
 * or sinking buttons and grids of cells. Each test taps parts, then compares the flag, which is
 * set as soon as the winning press is made, with the frames, which may follow after a delay. A
 * revisit or resume separates what is stored from what belongs to one visit. Calls to sounds()
 * with no check around them empty the record, so that later expectations see just the presses that
 * follow.
 */
#include "tests/runtime/played_level.h"

namespace latchkey::runtime {
namespace {

TEST_F(Kit, AWheelLockStoresItsWinAtOnceAndOpensAfterItsDelay) {
  play({"object1", "zoom1"});
  sounds();
  // Each press turns a dial one face on from 1, so two on s1 and one on s3 give 3, 1, 2.
  tapEach({"s1", "s1", "s3"});
  EXPECT_THAT(sounds(), ElementsAre("but2", "but2", "but2"));
  EXPECT_TRUE(isSet("puzzlesolved1"));
  EXPECT_EQ(held(kKey), 0);
  EXPECT_TRUE(locked());
  // The opening waits 200 ms; 199 and then 1 pin down both sides of that moment.
  wait(199ms);
  EXPECT_EQ(frame("puzzlesolved1"), 1);
  wait(1ms);
  EXPECT_EQ(frame("puzzlesolved1"), 2);
  settle();
  EXPECT_FALSE(locked());

  revisit();
  EXPECT_EQ(frame("puzzlesolved1"), 12);
  EXPECT_THAT(frames("s"), ElementsAre(3, 1, 2));
  EXPECT_THAT(sounds(), IsEmpty());
  play({"object20"});
  EXPECT_EQ(held(kPrize), 1);
  resume();
  EXPECT_EQ(frame("puzzlesolved1"), 12);
  EXPECT_FALSE(shows("object20"));
}

TEST_F(Kit, DialsStopAtTheirLastFaceAndNeedThePrerequisite) {
  // These faces solve the lock when object1 has been taken; without it they do nothing.
  play({"zoom1", "s1", "s1", "s3"});
  EXPECT_FALSE(isSet("puzzlesolved1"));
  // Three more presses on a dial at 3 reach 4 and stay there instead of wrapping round to 1.
  play({"s1", "s1", "s1"});
  EXPECT_THAT(frames("s"), ElementsAre(4, 1, 2));
  revisit();
  EXPECT_THAT(frames("s"), ElementsAre(1, 1, 1));
}

TEST_F(Kit, AStagedLockKeepsEachStageAndWaitsForItsPrerequisiteAtEach) {
  play({"zoom27", "s1"});
  EXPECT_FALSE(isSet("puzzlesolved21")) << "the first stage wants the prerequisite too";
  play({"backbtn", "object1", "zoom27"});
  tap("s1");
  EXPECT_TRUE(isSet("puzzlesolved21"));
  EXPECT_FALSE(isSet("puzzlesolved22"));
  EXPECT_TRUE(locked());
  wait(200ms);
  EXPECT_EQ(frame("puzzlesolved21"), 2);
  EXPECT_FALSE(locked());
  EXPECT_THAT(frames("c"), ElementsAre(1, 1));

  // A stage that is done takes no press, and a later visit finds the stage after it.
  tapEach({"s1", "c2"});
  EXPECT_EQ(frame("s1"), 2);
  revisit();
  EXPECT_EQ(frame("puzzlesolved21"), 2);
  EXPECT_THAT(frames("c"), ElementsAre(1, 1));
  // The earlier turn of c2 went with the visit, so it starts from 1 again and needs two presses to
  // reach the winning 3.
  tapEach({"c2", "c2"});
  EXPECT_TRUE(isSet("puzzlesolved22"));
  settle();
  EXPECT_EQ(frame("puzzlesolved21"), 4);
  EXPECT_FALSE(locked());
  resume();
  EXPECT_EQ(frame("puzzlesolved21"), 4);
}

TEST_F(Kit, ACoverIsShutOnEveryVisitUntilItsLockIsSolved) {
  play({"zoom2", "puzzlesolved2/mc"});
  EXPECT_TRUE(isSet("open1"));
  EXPECT_EQ(frame("puzzlesolved2"), 2);
  // The flag open1 stays set, but the cover is drawn shut again until puzzlesolved2 has been
  // solved under it.
  revisit();
  EXPECT_EQ(frame("puzzlesolved2"), 1);
  play({"puzzlesolved2/mc", "s1"});
  revisit();
  EXPECT_EQ(frame("puzzlesolved2"), 4);
}

TEST_F(Kit, ASlotStageLeadsToItsLockAndItsMirrorFollows) {
  play({"object10", "object11", "zoom3"});
  drop(kGem, "s2");
  play({"backbtn", "zoom4"});
  EXPECT_THAT(frames("s"), ElementsAre(1, 4));
  play({"backbtn", "zoom3"});
  // The gem dropped in one view shows in the other and is still there on the way back.
  EXPECT_THAT(frames("s"), ElementsAre(1, 4));
  drop(kGem, "s1");
  EXPECT_EQ(frame("puzzlesolved3"), 2);
  EXPECT_THAT(frames("s"), ElementsAre(1)) << "the dial only shares the first slot's name";
  play({"backbtn", "zoom4"});
  EXPECT_EQ(frame("mirror"), 2);

  play({"backbtn", "zoom3", "s1"});
  EXPECT_EQ(view(), "zoom4");
  EXPECT_EQ(frame("mirror"), 12);
  play({"object21"});
  EXPECT_EQ(held(kPrize), 1);
}

TEST_F(Kit, StepButtonsTurnTheirDialsAndLeaveTheInputOn) {
  // Pressing m1 itself does nothing; the two presses on s2 take m2 from 1 to 3.
  tapEach({"zoom5", "m1", "s2", "s2"});
  EXPECT_THAT(frames("m"), ElementsAre(1, 3));
  tap("s1");
  EXPECT_TRUE(isSet("puzzlesolved4"));
  EXPECT_FALSE(locked());
  EXPECT_EQ(console_.lines.back(), "open");
  // Once solved, a further press no longer turns a dial, so m1 keeps its 2.
  play({"s1"});
  EXPECT_THAT(frames("m"), ElementsAre(2, 3));
  EXPECT_EQ(frame("puzzlesolved4"), 9);
}

TEST_F(Kit, ThePressThatBreaksASequenceIsNotItsFirstStep) {
  // The order wanted is s1, s2, s1. The second s1 breaks it and leaves no step done, so m1 is
  // hidden. Had it counted as a new start, s2 and s1 would have won; instead s2 is wrong, and s1,
  // s2 make two steps, shown as frame 3.
  tapEach({"zoom6", "s1", "s1"});
  EXPECT_FALSE(shows("m1"));
  tapEach({"s2", "s1", "s2"});
  EXPECT_EQ(frame("m1"), 3);
  revisit();
  // Two steps done before the revisit are forgotten; if they were kept, this first s1 would win.
  tapEach({"s1", "s2"});
  EXPECT_FALSE(isSet("puzzlesolved5"));
  tap("s1");
  EXPECT_TRUE(isSet("puzzlesolved5"));
  wait(499ms);
  EXPECT_TRUE(locked());
  wait(1ms);
  EXPECT_FALSE(locked());
}

TEST_F(Kit, LatchingButtonsAreSilentAndRiseAfterAWrongPress) {
  play({"zoom7", "s1", "s2"});
  EXPECT_FALSE(isSet("puzzlesolved6"));
  play({"backbtn", "object1", "zoom7"});
  sounds();
  // The wrong s3 is seen down beside s1 for 100 ms before both rise.
  tapEach({"s1", "s3"});
  EXPECT_THAT(frames("s"), ElementsAre(2, 1, 2));
  wait(100ms);
  EXPECT_THAT(frames("s"), ElementsAre(1, 1, 1));
  tapEach({"s1", "s2"});
  EXPECT_THAT(sounds(), IsEmpty());
  resume();
  EXPECT_EQ(frame("puzzlesolved6"), 2);
}

TEST_F(Kit, LatchingButtonsMayClickAsTheyGoDown) {
  play({"zoom26"});
  sounds();
  tap("s2");
  wait(100ms);
  tap("s1");
  EXPECT_THAT(sounds(), ElementsAre("but2", "but2"));
  EXPECT_THAT(frames("s"), ElementsAre(2, 1));
  tap("s2");
  EXPECT_THAT(sounds(), ElementsAre("but2"));
  EXPECT_TRUE(isSet("puzzlesolved20"));
}

// A button that may be due several times in a row cannot stay down, but is seen to go down under
// each press and to come up again, the winning press too.
TEST_F(Kit, SinkingButtonsGoDownUnderEachPressAndRiseAgain) {
  play({"zoom28"});
  sounds();
  tap("s1");
  EXPECT_THAT(frames("s"), ElementsAre(2, 1));
  wait(149ms);
  EXPECT_THAT(frames("s"), ElementsAre(2, 1));
  wait(1ms);
  EXPECT_THAT(frames("s"), ElementsAre(1, 1));
  // With the first tap these make s1, s1, s2, the winning order, and three clicks in all. Both
  // buttons are down at once because no time passes between the last two taps.
  tapEach({"s1", "s2"});
  EXPECT_THAT(sounds(), ElementsAre("but2", "but2", "but2"));
  EXPECT_THAT(frames("s"), ElementsAre(2, 2));
  EXPECT_TRUE(isSet("puzzlesolved23"));
  wait(150ms);
  EXPECT_THAT(frames("s"), ElementsAre(1, 1));
}

TEST_F(Kit, AWrongOrRepeatedCellClearsTheMarks) {
  tap("zoom8");
  for (const char* wrong : {"puzz/s3", "puzz/s2"}) {
    play({"puzz/s2", wrong});
    EXPECT_THAT(frames("puzz/s"), ElementsAre(1, 1, 1));
  }
  // If either failed pair had left its s2 marked, s1 would win here.
  play({"puzz/s1"});
  EXPECT_FALSE(isSet("puzzlesolved7"));
  play({"puzz/s2"});
  EXPECT_TRUE(isSet("puzzlesolved7"));
}

// A press made while the look of a wrong one is still to be cleared counts, and so stays shown.
TEST_F(Kit, APressJustAfterAWrongOneShowsAsItCounts) {
  play({"zoom8"});
  // The clearing of s3's look is still due when s1 is pressed. After it has run, s1 must keep its
  // mark, or a press that counts would look undone.
  tapEach({"puzz/s3", "puzz/s1"});
  wait(100ms);
  EXPECT_THAT(frames("puzz/s"), ElementsAre(2, 1, 1));
  tap("puzz/s2");
  EXPECT_TRUE(isSet("puzzlesolved7"));
  settle();

  play({"backbtn", "zoom26"});
  tapEach({"s2", "s1"});
  wait(100ms);
  EXPECT_THAT(frames("s"), ElementsAre(2, 1));
  tap("s2");
  EXPECT_TRUE(isSet("puzzlesolved20"));
}

TEST_F(Kit, TheSecondGridInsideAMirrorOpensItAtOnce) {
  play({"zoom8", "puz/s1"});
  revisit();
  EXPECT_EQ(frame("puw"), 1);
  EXPECT_EQ(frame("puz"), 2);
  tapEach({"puzz/s2", "puzz/s1"});
  // The lock opens without a delay, so frame 2 is there before any time has passed.
  EXPECT_EQ(frame("puw"), 2);
  EXPECT_FALSE(locked());
  play({"object22"});
  resume();
  EXPECT_EQ(frame("puw"), 2);
  EXPECT_EQ(held(kPrize), 1);
}

TEST_F(Kit, AnEndFrameRunsItsActionsWhetherPlayedToOrRestored) {
  tap("zoom9");
  EXPECT_FALSE(shows("lamp"));
  tap("s1");
  wait(200ms);
  EXPECT_EQ(frame("ee"), 2);
  EXPECT_TRUE(shows("lamp"));
  // The second visit puts ee on its end frame without a press, and flash moving on to 5 shows that
  // the frame's actions ran there too.
  revisit();
  settle();
  EXPECT_EQ(frame("ee"), 2);
  EXPECT_EQ(frame("flash"), 5);
}

}  // namespace
}  // namespace latchkey::runtime
