/*
 * Plays a level's inventory through its pointer input: pickups that fly to a slot, stacks, pages,
 * drags and close-up views. Slots are read by frame, where the number is the item's and kBlank
 * means empty. Because tapEach lets no time pass while play settles after each tap, the choice
 * between them decides whether a test acts in mid-flight.
 */
#include "tests/runtime/played_level.h"

namespace latchkey::runtime {
namespace {

constexpr int kBlank = 8;  // the frame after the last item's

TEST_F(House, APickupLocksTheInputUntilItLands) {
  // The tap on object3 comes while object1 is still flying and is lost, hence one sound. The
  // flight takes 500 ms, checked on both sides as 499 and 1.
  tapEach({"object1", "object3"});
  EXPECT_THAT(sounds(), ElementsAre("itemcollect"));
  EXPECT_FALSE(shows("object1"));
  wait(499ms);
  EXPECT_TRUE(locked());
  EXPECT_EQ(frame("pos1"), kBlank);
  wait(1ms);
  EXPECT_FALSE(locked());
  EXPECT_EQ(frame("pos1"), 1);
}

TEST_F(House, AnItemSurvivesLeavingInMidFlight) {
  tap("object1");
  resume();
  EXPECT_EQ(frame("pos1"), 1);
  EXPECT_FALSE(shows("object1"));
  EXPECT_FALSE(locked());
}

TEST_F(House, OverlappingPickupsBothArrive) {
  tapEach({"highlighter/mc", "object1"});
  wait(200ms);  // the highlighter's last frame releases the input
  tap("object5");
  settle();
  EXPECT_EQ(frame("pos1"), 1);
  EXPECT_EQ(frame("pos2"), 5);
}

TEST_F(House, StacksShowTheirCountsAndCloseUpWhenUsed) {
  play({"object10", "object5"});
  EXPECT_EQ(text("pos1/txt"), "1");
  EXPECT_EQ(text("pos2/txt"), "");
  play({"object12", "zoom1"});
  EXPECT_EQ(text("pos2/txt"), "2");
  // Item 2 is used up, so item 5 moves from the second slot to the first and brings its count of 2
  // along.
  drop(2, "obj_hit1");
  EXPECT_EQ(frame("pos1"), 5);
  EXPECT_EQ(text("pos1/txt"), "2");
  EXPECT_EQ(frame("pos2"), kBlank);
}

TEST_F(House, ThePageTurnsOnlyToOneThatHoldsSomething) {
  const Point first = centreOf("pos1");
  play({"object1", "object3", "object5", "object6", "object7", "downbtn"});
  EXPECT_EQ(centreOf("pos1"), first);
  // A sixth stack gives the second page something to show. The second press on downbtn finds no
  // third page and leaves pos6 where pos1 was.
  play({"object10", "downbtn", "downbtn"});
  EXPECT_EQ(centreOf("pos6"), first);
  EXPECT_FALSE(kPage.contains(centreOf("pos1")));
  play({"zoom1"});
  drop(2, "obj_hit1");
  EXPECT_TRUE(isSet("obj_hit1"));
  play({"upbtn", "upbtn"});
  EXPECT_EQ(centreOf("pos1"), first);
}

TEST_F(House, ADragThatFitsNothingChangesNothing) {
  play({"object10"});
  sounds();
  drop(2, "zoom1");  // its target is only scenery here
  EXPECT_EQ(view(), "main1");

  play({"zoom1"});
  stage_.press(centreOf("pos1"));
  stage_.move(centreOf("obj_hit1"));
  EXPECT_EQ(text("name_txt"), "Gem");
  EXPECT_EQ(frame("pos1"), kBlank);
  EXPECT_EQ(node("dragMc").position(), centreOf("obj_hit1"));
  // Leaving the stage cancels the drag, so the release that follows has no effect although it is
  // over a fitting target.
  stage_.leave();
  stage_.release(centreOf("obj_hit1"));
  EXPECT_EQ(frame("pos1"), 2);
  EXPECT_FALSE(shows("dragMc"));
  EXPECT_FALSE(shows("name_txt"));
  EXPECT_THAT(sounds(), IsEmpty());
}

TEST_F(House, ACloseUpKeepsItsSlotBlankAndDiscardsItsItemOnceSpent) {
  play({"object1", "object3", "object7", "zoom2", "pos2", "pos3"});
  EXPECT_EQ(view(), "iner1");
  // Item 1 is spent and item 3 moves up to pos1, which stays blank because its close-up is still
  // open.
  drop(1, "obj_hit2");
  EXPECT_EQ(frame("pos1"), kBlank);
  EXPECT_EQ(frame("pos2"), 7);
  play({"closeBtn1"});
  EXPECT_EQ(view(), "zoom2");
  EXPECT_EQ(frame("pos1"), 3);

  play({"pos1"});
  resume();
  EXPECT_EQ(view(), "zoom2");
  // Taking object4 out spends item 3, so closing the view drops it from the stacks.
  play({"pos1", "object4", "closeBtn1"});
  EXPECT_THAT(level_->stacks(), ElementsAre(Stack{7, 1}, Stack{4, 1}));
}

}  // namespace
}  // namespace latchkey::runtime
