#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/levels/playthrough.h"

namespace latchkey::test {
namespace {

// The bird-feeder box wants each button pressed a set number of times, one run after another.
TEST(Level8, TheFeederBoxCountsEachRunOfPresses) {
  struct Case {
    const char* what;
    std::vector<int> presses;
    bool opens;
  };
  const std::vector<int> right = {1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4};
  const std::vector<Case> cases = {
      {"one press short", {right.begin(), right.end() - 1}, false},
      {"the runs in another order",
       {4, 4, 4, 4, 4, 3, 3, 3, 3, 3, 3, 1, 1, 1, 1, 2, 2, 2, 2, 2},
       true},
      {"a run left half done, whose leaving press counts for its own button",
       {1, 1, 2, 2, 2, 2, 2, 1, 1, 1, 1, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4},
       true},
      {"a run pressed once too often",
       {1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4},
       false},
      {"a finished button pressed again",
       {1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 1, 4, 4, 4, 4, 4},
       false},
  };
  Playthrough game(8);
  game.playUpTo("zoom21");
  for (const Case& tried : cases) {
    SCOPED_TRACE(tried.what);
    game.walker.goTo("main2");
    game.walker.goTo("zoom21");  // the counts start afresh
    for (const int k : tried.presses) game.hands.tap(runtime::numbered("s", k));
    game.hands.run("settle");
    EXPECT_EQ(game.hands.isSet("puzzlesolved13"), tried.opens);
    if (tried.opens) return;
  }
}

// The moonstone in its cup numbers the moths for long enough to read five of them against the
// collector's card, then goes dark and stays in the inventory to be laid there again.
TEST(Level8, TheMoonstoneNumbersTheMothsForLongEnoughAndAsOftenAsItIsLaidInItsCup) {
  Playthrough game(8);
  game.playUpTo("zoom13");
  // Pointer events alone, so that the cup's glow is still under way afterwards.
  const auto dropStone = [&game] {
    int slot = 0;
    for (const auto& stack : game.hands.state()["inventory"]) {
      if (stack["item"] == 14) slot = stack["slot"];
    }
    ASSERT_NE(slot, 0);
    const Point from = game.hands.pointOn(runtime::numbered("pos", slot));
    const Point to = game.hands.centreOf("zm1");
    for (const auto& [verb, at] :
         {std::pair{"press", from}, {"move", (from + to) * 0.5}, {"release", to}})
      game.hands.run(std::string(verb) + " " + std::to_string(at.x) + " " + std::to_string(at.y));
  };
  for (int laid = 1; laid <= 2; ++laid) {
    SCOPED_TRACE(laid);
    dropStone();
    game.hands.run("wait 12000");
    // Frames 12 to 43 show every number at full strength.
    EXPECT_GE(frameOf(game.hands, "zm1"), 12);
    EXPECT_LE(frameOf(game.hands, "zm1"), 43);
    game.hands.run("settle");
    EXPECT_EQ(frameOf(game.hands, "zm1"), 1);
    EXPECT_TRUE(holds(game.hands, 14));
  }
}

// The knobs of the barn's slider board go home the moment they are let go, which players read as
// a knob that was drawn where it never was: each knob is drawn on a coiled spring, seen pulled out
// along the groove behind the knob while it is held.
TEST(Level8, AHeldSliderKnobIsSeenPullingItsSpringAlongItsGroove) {
  Playthrough game(8);
  game.playUpTo("zoom12");
  const auto run = [&game](const char* verb, Point at) {
    game.hands.run(std::string(verb) + " " + std::to_string(at.x) + " " + std::to_string(at.y));
  };
  for (int k = 1; k <= 4; ++k) {
    SCOPED_TRACE(k);
    const Point home = game.hands.centreOf(runtime::numbered("v", k));
    const Point goal = game.hands.centreOf(runtime::numbered("hitmc", k));
    const Point towards = (goal - home) * (1 / std::hypot(goal.x - home.x, goal.y - home.y));
    const Point across{-towards.y, towards.x};
    run("press", home);
    run("move", home + towards * 130);
    // Pale steel wire, in the stretch of groove that the knob has left.
    const platform::Bitmap& picture = game.driver.picture();
    int wire = 0;
    for (int along = 40; along <= 95; ++along) {
      for (int side = -4; side <= 4; ++side) {
        const Point at = home + towards * along + across * side;
        const Colour seen = phonePixel(picture, static_cast<int>(at.x), static_cast<int>(at.y));
        const int low = std::min({seen.r, seen.g, seen.b});
        const int high = std::max({seen.r, seen.g, seen.b});
        if (low > 100 && high - low < 30) ++wire;
      }
    }
    EXPECT_GT(wire, 60) << wire;
    run("release", home + towards * 130);
    game.hands.run("settle");
  }
}

// The honey box's reels run to fifteen, which players saw only from a sliver of "10" under the 9,
// and so tried ranks first: the number after the one shown peeps in plainly under it.
TEST(Level8, TheHoneyBoxReelShowsTheNumberAfterItsOwn) {
  Playthrough game(8);
  game.playUpTo("zoom16");
  for (int shown = 1; shown < 9; ++shown) game.hands.tap("s2");
  game.hands.run("settle");
  ASSERT_EQ(frameOf(game.hands, "s2"), 9);
  // Ink in the band below the number shown, from three quarters of the reel's height down to the
  // shade at its edge: darker by far than the paper round it in its row.
  const Rect reel = boundsOf(game.hands, "s2").value();
  const platform::Bitmap& picture = game.driver.picture();
  int ink = 0;
  for (int y = static_cast<int>(reel.y + reel.height * .75); y < reel.y + reel.height * .86; ++y) {
    std::vector<int> row;
    for (int x = static_cast<int>(reel.x + reel.width * .2); x < reel.x + reel.width * .8; ++x) {
      const Colour seen = phonePixel(picture, x, y);
      row.push_back(seen.r + seen.g + seen.b);
    }
    const int paper = std::ranges::max(row);
    ink += static_cast<int>(
        std::ranges::count_if(row, [paper](int seen) { return seen < paper - 150; }));
  }
  EXPECT_GT(ink, 15);
}

// A pressed piece of the cold frame lights the empty holes that it may go to, and no other: the
// empty hole was once drawn as nothing, and nothing lit up round it.
TEST(Level8, APressedPieceLightsTheEmptyHolesThatItMayGoTo) {
  Playthrough game(8);
  game.playUpTo("zoom18");
  // How bright the ring just outside a hole's rim is, from 0 to 255.
  const auto ringRound = [&game](const std::string& cell) {
    const Point centre = game.hands.centreOf(cell);
    const platform::Bitmap& picture = game.driver.picture();
    const double scale = picture.width() / 800.0;
    double sum = 0;
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) {
        const double distance = std::hypot(x / scale - centre.x, y / scale - centre.y);
        if (distance < 37 || distance > 42) continue;
        const std::uint32_t pixel = picture.at(x, y);
        sum += ((pixel >> 16 & 0xFF) + (pixel >> 8 & 0xFF) + (pixel & 0xFF)) / 3.0;
        ++count;
      }
    }
    return sum / count;
  };
  const double neighbour = ringRound("a5");
  const double farAway = ringRound("a6");
  game.hands.tap("a1");
  EXPECT_GT(ringRound("a5"), neighbour + 20) << "the empty hole next to the piece";
  EXPECT_NEAR(ringRound("a6"), farAway, 1) << "an empty hole that the piece cannot reach";
}

// The stepping stones open only once the tracing lies on the plan, so the tracing alone must show
// no route to follow: it once carried the whole route, which players read and tried on the stones
// in vain.
TEST(Level8, TheTracingShowsNoRouteUntilItLiesOnThePlan) {
  Playthrough game(8);
  // How many points of the route's dark blue ink lie inside an element, at the page's scale.
  const auto inkIn = [&game](const std::string& element) {
    const auto& box = [&]() -> const nlohmann::json& {
      for (const auto& seen : game.hands.state()["elements"]) {
        if (seen["path"].get<std::string>().ends_with("/" + element)) return seen["bounds"];
      }
      throw walk::Stuck(element);
    }();
    const platform::Bitmap& picture = game.driver.picture();
    const double scale = picture.width() / 800.0;
    const auto at = [&box, scale](int k) { return static_cast<int>(box[k].get<double>() * scale); };
    int count = 0;
    for (int y = at(1); y < at(1) + at(3); ++y) {
      for (int x = at(0); x < at(0) + at(2); ++x) {
        const std::uint32_t pixel = picture.at(x, y);
        const int red = pixel >> 16 & 0xFF, green = pixel >> 8 & 0xFF, blue = pixel & 0xFF;
        if (std::abs(red - 0x27) + std::abs(green - 0x30) + std::abs(blue - 0x6e) < 60) ++count;
      }
    }
    return count / (scale * scale);
  };
  // The honey box, opened: the tracing lies in it.
  game.playUpTo("zoom16");
  walk::Step opens = game.steps.at(game.next);
  std::erase_if(opens.commands, [](const auto& command) { return command.verb == "take"; });
  game.walker.play(opens);
  game.hands.run("settle");
  ASSERT_TRUE(game.hands.isSet("puzzlesolved10"));
  EXPECT_LT(inkIn("object9"), 2) << "the tracing in the honey box";
  game.takeOnly();
  game.playUpTo("iner4");
  EXPECT_LT(inkIn("zm5"), 2) << "the plan before the tracing is laid on it";
  game.playUpTo("zoom17");
  game.walker.goTo("iner4");
  EXPECT_GT(inkIn("zm5"), 500) << "the plan with the tracing on it";
}

// Levels 7 and 8 once shared one save, so that each continued or erased the other's game.
TEST(Level8, KeepsItsSaveApartFromLevelSevens) {
  Playthrough seventh(7);
  seventh.playUpTo("main1");
  ASSERT_TRUE(seventh.hands.isSet("obj_taken1"));

  Playthrough eighth(8, seventh.data.path());
  EXPECT_FALSE(eighth.hands.isSet("obj_taken1"));
  EXPECT_FALSE(eighth.hands.isSet("Clue3_saw"));
  eighth.playUpTo("main2");
  ASSERT_TRUE(eighth.hands.isSet("obj_taken10"));

  Playthrough again(7, eighth.data.path());
  EXPECT_TRUE(again.hands.isSet("obj_taken1"));
  EXPECT_FALSE(again.hands.isSet("obj_taken10"));
}

// The bird box up the old tree is out of reach until the ladder stands against the trunk: it was
// once reached from the start, so that the ladder seemed to do nothing.
TEST(Level8, TheBirdBoxIsReachedOnlyByTheLadder) {
  Playthrough game(8);
  game.playUpTo("main1");
  EXPECT_FALSE(game.hands.reach("zoom20")) << "before the ladder";
  game.playUpTo("zoom20");
  EXPECT_TRUE(game.hands.isSet("obj_hit23"));
  game.walker.goTo("main1");
  EXPECT_TRUE(game.hands.reach("zoom20")) << "with the ladder against the tree";
}

}  // namespace
}  // namespace latchkey::test
