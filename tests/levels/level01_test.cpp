#include <gtest/gtest.h>

#include <optional>
#include <string>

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
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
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
    EXPECT_TRUE(within(view, *cover)) << "at " << step * 100 << " ms the cover reaches " << cover->x
                                      << " " << cover->y << " " << cover->width << " " << cover->height;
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
