/*
 * Drives kinds of puzzle that are worked by dragging: pieces that belong on outlines and handles
 * that slide along a rail or spring back. Points are read from the stage with centreOf and passed
 * to drag, which presses, moves and releases without letting time pass, so settle or wait must run
 * before an animation's result is read. A home position is stored before the first drag, because a
 * later lookup would give wherever the element is by then.
 */
#include "tests/runtime/played_level.h"

namespace latchkey::runtime {
namespace {

TEST_F(Kit, APieceStaysOnlyOnItsOwnOutline) {
  play({"zoom22", "puzzlesolved16/mc"});
  const Point home = centreOf("s1");
  for (const Point wrong : {centreOf("ss2"), Point{900, -20}}) {
    drag(home, wrong);
    EXPECT_EQ(centreOf("s1"), home);
  }
  drag(home, centreOf("ss1"));
  EXPECT_FALSE(shows("s1"));
  EXPECT_EQ(node("ss1").pose().opacity, 1);

  revisit();
  play({"puzzlesolved16/mc"});
  // The first visit's s1 is forgotten: placing s2 now would otherwise complete the pair, yet the
  // flag stays unset until s1 is dragged from home again.
  drag(centreOf("s2"), centreOf("ss2"));
  EXPECT_FALSE(isSet("puzzlesolved16"));
  drag(home, centreOf("ss1"));
  EXPECT_TRUE(isSet("puzzlesolved16"));
  EXPECT_EQ(frame("puzzlesolved16"), 3);
}

TEST_F(Kit, AHandleKeepsToItsRailAndItsFlagOutlastsTheVisit) {
  tap("zoom23");
  const Point home = centreOf("v1");
  stage_.press(home);
  stage_.move(home + Point{60, 90});
  // The handle rests at the last move's 60, not at the release point's 300, and the 90 downwards
  // is dropped by the rail.
  stage_.release(home + Point{300, 0});
  EXPECT_EQ(centreOf("v1"), (home + Point{60, 0}));
  drag(centreOf("v1"), home + Point{190, 0});
  EXPECT_TRUE(isSet("puzzlesolved17"));
  EXPECT_FALSE(shows("v1"));

  revisit();
  EXPECT_EQ(centreOf("v1"), home);
  drag(centreOf("v2"), centreOf("hitmc2") - Point{0, 5});
  EXPECT_TRUE(locked());
  settle();
  EXPECT_FALSE(locked());
  revisit();
  EXPECT_EQ(frame("puzzlesolved17"), 13);
}

TEST_F(Kit, SpringingHandlesMustAllHaveReachedTheirTargets) {
  tap("zoom24");
  const Point home = centreOf("v1");
  // Bringing the same handle to its target twice counts once, so ss2 stays on frame 1.
  for (int time = 0; time < 2; ++time) drag(home, home + Point{190, 0});
  settle();
  EXPECT_EQ(centreOf("v1"), home);
  EXPECT_THAT(frames("ss"), ElementsAre(4, 1));
  EXPECT_FALSE(isSet("puzzlesolved19"));
  drag(centreOf("v2"), centreOf("hitmc2") - Point{0, 5});
  wait(200ms);
  EXPECT_EQ(frame("puzzlesolved19"), 2);
}

TEST_F(Kit, ASpringingHandleIsSeenGoingHomeAndCaughtOnItsWayStartsFromHome) {
  tap("zoom24");
  const Point home = centreOf("v1");
  drag(home, home + Point{100, 0});
  wait(50ms);
  const Point underWay = centreOf("v1");
  EXPECT_GT(underWay.x, home.x);
  EXPECT_LT(underWay.x, home.x + 100);
  // A press and release on one spot catches the handle without moving it.
  drag(underWay, underWay);
  settle();
  EXPECT_EQ(centreOf("v1"), home);
}

TEST_F(Kit, ASelectorShowsOnlyTheLastIndicatorAndNeverOpens) {
  tap("zoom25");
  drag(centreOf("v1"), centreOf("hitmc1") - Point{5, 0});
  drag(centreOf("v2"), centreOf("hitmc2") - Point{0, 5});
  settle();
  EXPECT_FALSE(shows("ss1"));
  EXPECT_TRUE(shows("ss2"));
  EXPECT_EQ(frame("selector"), 1);
}

}  // namespace
}  // namespace latchkey::runtime
