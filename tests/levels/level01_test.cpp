#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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

  // The shot is at twice the phone's size: a phone pixel is the mean of four.
  const platform::Bitmap& shot = game.driver.picture();
  const int twice = shot.width() / 800;
  const auto isBlossom = [&shot, twice](int x, int y) {
    int r = 0, g = 0, b = 0;
    for (int dy = 0; dy < twice; ++dy) {
      for (int dx = 0; dx < twice; ++dx) {
        const std::uint32_t pixel = shot.at(x * twice + dx, y * twice + dy);
        r += static_cast<int>(pixel >> 16 & 0xFF);
        g += static_cast<int>(pixel >> 8 & 0xFF);
        b += static_cast<int>(pixel & 0xFF);
      }
    }
    const int n = twice * twice;
    r /= n, g /= n, b /= n;
    const bool petal = r - g > 50;
    const bool heart = r > 200 && g > 160 && b < 140;
    return petal || heart;
  };
  const std::vector<int> counts{3, 5, 4, 2, 3};  // the flower box's dials
  for (int k = 1; k <= 5; ++k) {
    const double middle = centre.x + (k - 3) * 118 * unit;
    int runs = 0;
    bool inside = false;
    // From below the rolled blind down to just above the pot's rim, across the stem's own band.
    const double top = centre.y - 146 * unit;
    for (int y = static_cast<int>(top); y < static_cast<int>(top + 276 * unit); ++y) {
      bool any = false;
      for (int x = static_cast<int>(middle - 40 * unit); x <= static_cast<int>(middle + 40 * unit);
           ++x)
        any = any || isBlossom(x, y);
      if (any && !inside) ++runs;
      inside = any;
    }
    EXPECT_EQ(runs, counts[k - 1]) << "stem " << k;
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

}  // namespace
}  // namespace latchkey::test
