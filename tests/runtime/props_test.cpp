/*
 * Tests the things in a view that open, give, or take items: openables, rewards, drop targets,
 * slot boards and the exit door. Items are first collected by play, then dropped on a target, and
 * the outcome is read from flags, frames and the counts still held. An item that is refused stays
 * in the inventory, so held tells a refusal from a success. Several tests resume or revisit
 * midway, because a target has to be drawn again from its saved state.
 */
#include "tests/runtime/played_level.h"

namespace latchkey::runtime {
namespace {

TEST_F(Kit, OpenablesAndObstaclesKeepWhatTheirFlagsSay) {
  play({"object1", "zoom10", "open3/mc"});
  EXPECT_FALSE(isSet("open3")) << "it needs the other one open";
  sounds();
  play({"open2/mc", "open3/mc", "open20/btn"});
  EXPECT_THAT(sounds(), IsEmpty());
  EXPECT_EQ(frame("open3"), 2);
  EXPECT_FALSE(shows("open20"));
  resume();
  EXPECT_EQ(frame("open2"), 12);
  // Unlike open2, which comes back on its end frame, open3 is drawn shut after a resume.
  EXPECT_EQ(frame("open3"), 1);
  EXPECT_FALSE(shows("open20"));
}

TEST_F(Kit, ARewardCanBeTakenOnlyOnTheEndFrame) {
  // No time passes between these taps, so object24 is tapped while open2 is still opening and is
  // not taken.
  tapEach({"zoom10", "open2/mc", "object24"});
  EXPECT_EQ(held(kPrize), 0);
  settle();
  tap("object24");
  EXPECT_EQ(held(kPrize), 1);
}

TEST_F(Kit, ANestedCollectableHandsItselfOverOnce) {
  tapEach({"zoom10", "obj_taken4/mc"});
  EXPECT_THAT(sounds(), ElementsAre("itemcollect"));
  EXPECT_TRUE(locked());
  EXPECT_FALSE(shows("obj_taken4/mc"));
  // The level is left while the item is still in flight; it must be held exactly once afterwards
  // and not be on offer again.
  resume();
  EXPECT_FALSE(shows("obj_taken4/mc"));
  EXPECT_EQ(held(kPrize), 1);
}

TEST_F(Kit, ATwoStageTargetTakesItsItemsInTurnAndOnlyAtRest) {
  play({"object1", "object3", "zoom11"});
  sounds();
  // The first stage wants the key, so the bar is refused, and so is the key on clue, both without
  // a sound.
  drop(kBar, "zm1");
  drop(kKey, "clue");
  EXPECT_THAT(sounds(), IsEmpty());
  drop(kKey, "zm1");
  // The bar is the next item wanted, but the target is still moving from the key, so one "fit" is
  // heard and the second flag stays unset.
  drop(kBar, "zm1");
  EXPECT_THAT(sounds(), ElementsAre("fit"));
  EXPECT_FALSE(isSet("obj_hit4"));
  resume();
  EXPECT_EQ(frame("zm1"), 12);

  drop(kBar, "zm1");
  wait(stage::kFrameTime * 6);
  EXPECT_EQ(frame("clue"), 1);
  settle();
  EXPECT_EQ(frame("clue"), 4);
  EXPECT_EQ(frame("zm1"), 29);
  // The key has been spent while the bar stays held after its use.
  EXPECT_THAT(level_->stacks(), ElementsAre(Stack{kBar, 1}));
}

TEST_F(Kit, ARattleLockOpensOnlyToItsKeyEvenInMidRattle) {
  play({"object1", "zoom12", "obj_hit5/mc"});
  EXPECT_TRUE(isSet("open4"));
  EXPECT_EQ(frame("obj_hit5"), 1);
  tap("obj_hit5/mc");
  wait(300ms);
  EXPECT_GT(frame("obj_hit5"), 1);
  EXPECT_FALSE(shows("object25"));
  drop(kKey, "obj_hit5");
  // The key cuts the rattle short: the clip jumps to 29 at once and plays on to 40.
  EXPECT_EQ(frame("obj_hit5"), 29);
  settle();
  EXPECT_EQ(frame("obj_hit5"), 40);
  play({"object25"});
  EXPECT_EQ(held(kPrize), 1);
}

TEST_F(Kit, ARewindingTargetTakesItsItemAgainAndAgain) {
  play({"object3", "zoom13"});
  for (int time = 0; time < 2; ++time) {
    drop(kBar, "obj_hit6");
    EXPECT_EQ(frame("obj_hit6"), 2);
    settle();
    EXPECT_EQ(frame("obj_hit6"), 1);
  }
  // Without object1 the target plays and rewinds, and the bar is kept. With it, the same drop uses
  // the bar up.
  play({"backbtn", "object1", "zoom13"});
  drop(kBar, "obj_hit6");
  EXPECT_EQ(held(kBar), 0);
}

TEST_F(Kit, ATargetMayWantAWholeStack) {
  play({"object10", "object11", "zoom13"});
  // Two gems are too few and neither is taken; with the third, the whole stack goes in one drop.
  drop(kGem, "obj_hit7");
  EXPECT_EQ(held(kGem), 2);
  play({"backbtn", "object12", "zoom13"});
  drop(kGem, "obj_hit7");
  EXPECT_EQ(held(kGem), 0);
  EXPECT_TRUE(isSet("obj_hit7"));
}

TEST_F(Kit, EachSlotTakesOneUnitAndTheLastOpensTheBoard) {
  play({"object10", "object11", "object12", "zoom14"});
  drop(kGem, "obj_hit8/s2");
  // The slot is already filled, so this second drop takes nothing and 2 of the 3 gems remain.
  drop(kGem, "obj_hit8/s2");
  EXPECT_EQ(held(kGem), 2);
  resume();
  EXPECT_THAT(frames("obj_hit8/s"), ElementsAre(1, 2));
  drop(kGem, "obj_hit8/s1");
  settle();
  EXPECT_EQ(frame("obj_hit8"), 10);
}

TEST_F(Kit, SlotsForDifferentItemsTakeThemAnywhereOnTheBoard) {
  play({"object1", "zoom14"});
  drop(kKey, "obj_hit10/s1");
  EXPECT_EQ(held(kKey), 1) << "its prerequisite does not hold yet";
  play({"backbtn", "object3", "zoom14"});
  // Dropped on s1, the bar goes into s2, its own slot; the key dropped on s2 then completes the
  // board, which opens 100 ms later.
  drop(kBar, "obj_hit10/s1");
  EXPECT_THAT(frames("obj_hit10/s"), ElementsAre(1, 2));
  drop(kKey, "obj_hit10/s2");
  wait(99ms);
  EXPECT_EQ(frame("obj_hit10"), 1);
  wait(1ms);
  EXPECT_EQ(frame("obj_hit10"), 2);
}

TEST_F(Kit, AMemberThatAppearsInsideAnotherCanBePlayedAndIsRestored) {
  play({"zoom15", "open5/mc", "s1", "s2"});
  EXPECT_TRUE(isSet("puzzlesolved10"));
  revisit();
  // The reward lies behind a lock that appeared inside open5, so both must be restored for it to
  // be within reach.
  play({"object26"});
  EXPECT_EQ(held(kPrize), 1);
}

TEST_F(Kit, TheExitDoorEndsTheLevelAndErasesItsSave) {
  play({"object1", "zoom16"});
  drop(kKey, "obj_hit12");
  settle();
  EXPECT_EQ(view(), "end");
  wait(3s);
  EXPECT_THAT(store().values, IsEmpty());
  EXPECT_THAT(level_->flagsSet(), IsEmpty());
}

TEST_F(Kit, AnExitDoorThatWasLeftWhileOpeningPlaysAgainInItsOwnView) {
  play({"object1", "zoom16"});
  drop(kKey, "obj_hit12");
  // The level settles in the room without ending, so the door's ending does not run on outside its
  // own view.
  play({"backbtn"});
  EXPECT_EQ(view(), "main1");
  tap("zoom16");
  EXPECT_EQ(frame("door"), 2);
  settle();
  EXPECT_EQ(view(), "end");
}

}  // namespace
}  // namespace latchkey::runtime
