#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/levels/phone.h"
#include "tests/levels/playthrough.h"

namespace latchkey::test {
namespace {

class Level1 : public testing::Test {
 protected:
  bool reaches(const std::string& name) { return game.hands.reach(name).has_value(); }
  void run(const std::string& command) { game.hands.run(command); }
  static std::string at(Point point) {
    return " " + std::to_string(point.x) + " " + std::to_string(point.y);
  }

  Playthrough game{1};
};

// Each mark of the magnifier lies on the one thing that it is named after. A name that several
// things share marks the wrong one: the hall's knocker places were once marked on the bell
// cupboard.
TEST_F(Level1, TheMagnifierMarksWhatEachMarkStandsFor) {
  for (const std::string room : {"main1", "main2", "main3", "main4"}) {
    game.playUpTo(room);
    const Point button = game.hands.pointOn("highlighter/mc");
    run("tap" + at(button));
    run("wait 200");
    const nlohmann::json elements = game.hands.state()["elements"];
    const auto called = [&elements](const std::string& name) {
      std::vector<Rect> found;
      for (const auto& element : elements) {
        const auto& box = element["bounds"];
        if (element["path"].get<std::string>().ends_with("/" + name))
          found.push_back({box[0], box[1], box[2], box[3]});
      }
      return found;
    };
    int shown = 0;
    for (const runtime::Marker& marker : game.walker.rules().view(room)->markers) {
      const std::vector<Rect> marks = called(marker.name);
      if (marks.empty() || marks[0].width == 0) continue;
      ++shown;
      const std::vector<Rect> things = called(marker.over);
      ASSERT_EQ(things.size(), 1) << marker.name << " in " << room << " marks " << marker.over;
      EXPECT_TRUE(things[0].contains(marks[0].centre()))
          << marker.name << " in " << room << " misses " << marker.over;
    }
    EXPECT_GT(shown, 0) << room;
    run("settle");
  }
}

// The walker would find its own way round by the back button, so only this sees that the last
// diamond itself takes the player back to the gallery, with its door open.
TEST_F(Level1, TheLastDiamondLeadsBackToTheGalleryOnceItHasSettled) {
  game.playUpTo("zoom24");
  game.walker.carryOut({"use", {"18", "zm15/s1", "zm15/s2", "zm15/s3", "zm15/s4"}});
  ASSERT_EQ(game.hands.label(), "zoom24");

  std::string slot;
  for (const auto& stack : game.hands.state()["inventory"]) {
    if (stack["item"] == 18) slot = runtime::numbered("pos", stack["slot"]);
  }
  const Point socket = game.hands.centreOf("zm15/s5");
  run("press" + at(game.hands.pointOn(slot)));
  run("move" + at(socket));
  run("release" + at(socket));
  run("wait 450");
  EXPECT_EQ(game.hands.label(), "zoom24");
  run("wait 100");
  EXPECT_EQ(game.hands.label(), "main3");
  run("settle");
  EXPECT_FALSE(reaches("zoom24"));
  EXPECT_TRUE(reaches("main4"));
}

// Once the blind is rolled up, the five stems behind it are read across the study. Seen at the
// phone's size, each stem's blossoms must stand apart as so many marks as the flower box wants:
// the blossoms once touched in a zigzag and ran together.
TEST_F(Level1, TheFiveStemsCountAtThePhonesSizeAcrossTheStudy) {
  // The painting's hotspot, while it can still be entered, spans its frame: 672 of its units.
  game.playUpTo("zoom1");
  game.walker.goTo("main1");
  const nlohmann::json before = game.hands.state()["elements"];
  const auto painting = std::ranges::find_if(before, [](const auto& element) {
    return element["path"].template get<std::string>() == "gameMc/zoom1";
  });
  ASSERT_NE(painting, before.end());
  const auto& bounds = (*painting)["bounds"];
  const double unit = bounds[2].get<double>() / 672;
  const Point centre{bounds[0].get<double>() + bounds[2].get<double>() / 2,
                     bounds[1].get<double>() + bounds[3].get<double>() / 2};

  game.playUpTo("zoom4");  // both cabinet locks are open, and the blind is rolled up
  game.walker.goTo("main1");
  run("settle");

  const platform::Bitmap& shot = game.driver.picture();
  const auto isBlossom = [](Colour c) {
    const bool petal = c.r - c.g > 50;
    const bool heart = c.r > 200 && c.g > 160 && c.b < 140;
    return petal || heart;
  };
  const std::vector<int> counts{3, 5, 4, 2, 3};  // the flower box's dials
  for (int k = 1; k <= 5; ++k) {
    const double middle = centre.x + (k - 3) * 118 * unit;
    int runs = 0;
    bool inside = false;
    std::vector<int> gaps;  // rows without a blossom between two blossoms
    int gap = 0;
    // From below the rolled blind down to just above the pot's rim, across the stem's own band.
    const double top = centre.y - 146 * unit;
    for (int y = static_cast<int>(top); y < static_cast<int>(top + 276 * unit); ++y) {
      bool any = false;
      for (int x = static_cast<int>(middle - 40 * unit); x <= static_cast<int>(middle + 40 * unit);
           ++x)
        any = any || isBlossom(phonePixel(shot, x, y));
      if (any && !inside && runs++ > 0) gaps.push_back(gap);
      gap = any ? 0 : gap + 1;
      inside = any;
    }
    EXPECT_EQ(runs, counts[k - 1]) << "stem " << k;
    // Ground between two blossoms, three phone pixels or more, so that they count at a glance.
    for (const int between : gaps) EXPECT_GE(between, 3) << "stem " << k;
  }
}

// The vent's cover drops its screws and swings down on the last one. At every moment of that
// swing, and where it hangs afterwards, it is seen whole in the vent's view: once it swung out
// past the view's left and bottom edges, so that it looked huge and cut off.
TEST_F(Level1, TheVentCoverSwingsDownWithinItsView) {
  const auto boundsOf = [this](const std::string& name) -> std::optional<Rect> {
    for (const auto& element : game.hands.state()["elements"]) {
      if (!element["path"].get<std::string>().ends_with("/" + name)) continue;
      const auto& box = element["bounds"];
      return Rect{box[0], box[1], box[2], box[3]};
    }
    return std::nullopt;
  };
  const Rect view{0, 48, 724, 432};  // below the top bar, left of the inventory
  const auto within = [](const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y &&
           inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
  };
  game.playUpTo("zoom4");
  const Point screw = game.hands.centreOf("zm4");
  std::string slot;
  for (const auto& stack : game.hands.state()["inventory"]) {
    if (stack["item"] == 2) slot = runtime::numbered("pos", stack["slot"]);
  }
  run("press" + at(game.hands.pointOn(slot)));
  run("move" + at(screw));
  run("release" + at(screw));
  for (int step = 0; step < 40; ++step) {  // the screws and the swing take 3.6 s
    const std::optional<Rect> cover = boundsOf("ventCover");
    ASSERT_TRUE(cover);
    EXPECT_TRUE(within(view, *cover))
        << "at " << step * 100 << " ms the cover reaches " << cover->x << " " << cover->y << " "
        << cover->width << " " << cover->height;
    run("wait 100");
  }
  run("settle");
  ASSERT_TRUE(boundsOf("ventCover"));
  EXPECT_TRUE(within(view, *boundsOf("ventCover")));
}

// The bell cupboard's shutter keeps no flag of its own: it is shut on every visit until the lock
// behind it is open, and open from then on.
TEST_F(Level1, TheBellShutterIsShutOnEveryVisitUntilItsLockIsOpen) {
  game.playUpTo("zoom28");
  EXPECT_FALSE(reaches("puzzlesolved14/s1"));
  game.hands.tap("open14/mc");
  EXPECT_TRUE(reaches("puzzlesolved14/s1"));
  game.walker.stepBack();
  game.walker.goTo("zoom28");
  EXPECT_FALSE(reaches("puzzlesolved14/s1"));

  game.hands.tap("open14/mc");
  game.walker.carryOut({"dial", {"s", "7", "4", "3", "9"}});
  game.walker.stepBack();
  game.walker.goTo("zoom28");
  EXPECT_TRUE(reaches("object30"));
}

// The runs of marks along a line of phone pixels, and between each two the count of pixels that
// were dark.
struct Marks {
  int count = 0;
  std::vector<int> darkBetween;
};
template <typename IsMark, typename IsDark>
Marks marksAlong(const std::vector<Colour>& line, IsMark isMark, IsDark isDark) {
  Marks marks;
  bool inside = false;
  int dark = 0;
  for (const Colour& c : line) {
    const bool mark = isMark(c);
    if (mark && !inside) {
      if (marks.count > 0) marks.darkBetween.push_back(dark);
      ++marks.count;
      dark = 0;
    }
    if (!mark && isDark(c)) ++dark;
    inside = mark;
  }
  return marks;
}

// Behind the gear shutter, each chessman stands on a stack of bars that counts its dial of the
// chess box. At the phone's size each bar must stand alone, with a clear dark gap under it: the
// bars once lay a pale hairline apart, and a player counted them only on the full picture.
TEST_F(Level1, TheChessChartsBarsCountAtThePhonesSize) {
  game.playUpTo("zoom7");
  game.walker.play(game.steps.at(game.next++));  // the five gears go in and the shutter opens
  run("settle");
  ASSERT_EQ(game.hands.label(), "zoom7");
  // The gear sockets stand 80 units apart about the middle of the board.
  const Point first = game.hands.centreOf("zm6/s1");
  const Point last = game.hands.centreOf("zm6/s5");
  const double unit = (last.x - first.x) / 320;
  const Point board{(first.x + last.x) / 2, first.y - (24 * unit)};
  const double base = board.y - (45 * unit);  // where the stacks stand

  const platform::Bitmap& shot = game.driver.picture();
  const std::vector<int> counts{3, 5, 1, 4, 2};  // left to right
  for (int place = 1; place <= 5; ++place) {
    for (const int side : {-15, 0, 15}) {  // across the stack's breadth
      const int x = static_cast<int>(board.x + ((((place - 3) * 72) + side) * unit));
      std::vector<Colour> line;  // upwards from the foot of the stack
      for (int y = static_cast<int>(base); y > static_cast<int>(base - (100 * unit)); --y)
        line.push_back(phonePixel(shot, x, y));
      const Marks bars = marksAlong(
          line, [](Colour c) { return c.r > 100 && c.r > c.g + 50; },
          [](Colour c) { return c.brightest() < 90; });
      EXPECT_EQ(bars.count, counts[place - 1]) << "stack " << place << " at " << side;
      for (const int dark : bars.darkBetween)
        EXPECT_GE(dark, 2) << "stack " << place << " at " << side;
    }
  }
}

// The five watches: the red arrow hand of each is a dial of the cabinet's upper lock, the blue
// ringed hand a dial of the lower. At the phone's size each hand must cross a circle half way out
// to the rim once, broad enough to be seen, right on the hour that it shows: the arrow hands once
// stopped short of it and were read only on the full picture.
TEST_F(Level1, TheWatchesHandsPointAtOneHourAtThePhonesSize) {
  game.playUpTo("zoom1");
  run("settle");
  // The blind runs from its roller, 172 units above the watches' line, to 170 below it, and its
  // roller reaches 312 units to the left of the middle.
  std::optional<Rect> blind;
  for (const auto& element : game.hands.state()["elements"]) {
    const auto& box = element["bounds"];
    if (element["path"] == "gameMc/blind") blind = Rect{box[0], box[1], box[2], box[3]};
  }
  ASSERT_TRUE(blind);
  const double unit = blind->height / 342;
  const Point middle{blind->x + (312 * unit), blind->y + (172 * unit)};

  const platform::Bitmap& shot = game.driver.picture();
  struct Hand {
    const char* name;
    std::vector<int> hours;  // the lock's dials
    bool (*is)(Colour);
  };
  const std::vector<Hand> hands{
      {"red", {2, 3, 6, 4, 5}, [](Colour c) { return c.r > 130 && c.r > c.g + 60; }},
      {"blue", {8, 4, 10, 7, 9}, [](Colour c) { return c.b > 80 && c.b > c.r + 40; }},
  };
  constexpr double kRim = 57;  // the face's radius
  constexpr int kSteps = 720;
  for (int k = 1; k <= 5; ++k) {
    const Point centre{middle.x + ((k - 3) * 121 * unit),
                       middle.y + ((k % 2 != 0 ? -10 : 62) * unit)};
    for (const Hand& hand : hands) {
      // Round the circle clockwise from twelve, from the start of a gap so that no crossing is
      // cut in two.
      std::vector<char> on(kSteps);
      for (int j = 0; j < kSteps; ++j) {
        const double angle = j * 2 * std::numbers::pi / kSteps;
        const double r = .55 * kRim * unit;
        on[static_cast<std::size_t>(j)] =
            hand.is(phonePixel(shot, static_cast<int>(centre.x + (r * std::sin(angle))),
                               static_cast<int>(centre.y - (r * std::cos(angle)))));
      }
      const auto gap = std::ranges::find(on, 0);
      ASSERT_NE(gap, on.end()) << hand.name << " hand of watch " << k;
      const int shift = static_cast<int>(gap - on.begin());
      std::rotate(on.begin(), gap, on.end());
      std::vector<std::pair<int, int>> crossings;  // first step and length
      for (int j = 0; j < kSteps; ++j) {
        if (on[static_cast<std::size_t>(j)] && (j == 0 || !on[static_cast<std::size_t>(j - 1)]))
          crossings.emplace_back(j, 0);
        if (on[static_cast<std::size_t>(j)]) ++crossings.back().second;
      }
      EXPECT_EQ(crossings.size(), 1U) << hand.name << " hand of watch " << k;
      if (crossings.size() != 1) continue;
      const auto [start, length] = crossings.front();
      const double width = length * 2 * std::numbers::pi * .55 * kRim * unit / kSteps;
      EXPECT_GE(width, 3) << hand.name << " hand of watch " << k;
      const double degrees = std::fmod((shift + start + (length / 2.0)) * 360.0 / kSteps, 360);
      const double off = std::abs(std::remainder(degrees - (hand.hours[k - 1] * 30), 360));
      EXPECT_LE(off, 7) << hand.name << " hand of watch " << k << " points at " << degrees;
    }
  }
}

}  // namespace
}  // namespace latchkey::test
