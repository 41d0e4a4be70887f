#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/levels/playthrough.h"

namespace latchkey::test {
namespace {

// The caretaker's broom is the only way into the library: no arrow may lead round it.
TEST(Level10, TheLibraryStaysShutUntilTheBroomIsMoved) {
  Playthrough game(10);
  game.walker.goTo("main1");
  EXPECT_FALSE(game.hands.reach("main2"));

  game.hands.tap("open20/btn");
  game.hands.run("settle");
  EXPECT_TRUE(game.hands.reach("main2"));
  EXPECT_FALSE(game.hands.reach("open20/btn"));
}

// Moved, the broom and the bucket are set down beside the library door, which swings open: they do
// not vanish, the way in shows once the door is open, and all stands so on every later visit.
TEST(Level10, TheBroomAndBucketAreSetAsideAndTheDoorSwingsOpen) {
  Playthrough game(10);
  game.walker.goTo("main1");
  EXPECT_EQ(frameOf(game.hands, "libraryDoor"), 1);

  const auto broom = game.hands.reach("open20/btn");
  ASSERT_TRUE(broom);
  game.hands.run("tap " + std::to_string(broom->x) + " " + std::to_string(broom->y));
  game.hands.run("wait 200");
  const int midway = frameOf(game.hands, "libraryDoor");
  EXPECT_GT(midway, 1);
  EXPECT_LT(midway, 24);
  EXPECT_FALSE(game.hands.reach("main2"));  // no way through the door before it stands open
  game.hands.run("settle");
  EXPECT_EQ(frameOf(game.hands, "libraryDoor"), 24);

  game.walker.goTo("main2");
  game.walker.goTo("main1");
  EXPECT_EQ(frameOf(game.hands, "libraryDoor"), 24);
}

// Set aside, the broom covers nothing that a player looks at: no close-up's hotspot, nor the front
// door, and nothing that the close-ups of the wall beside the library door show. It once leant
// across the sharpener cabinet's close-up, its handle over the slots.
TEST(Level10, TheBroomSetAsideCoversNothingToBeLookedAt) {
  Playthrough game(10);
  game.walker.goTo("main1");
  game.hands.tap("open20/btn");
  game.hands.run("settle");
  // The broom's bounds are those of its picture, turned as it leans: a generous box.
  const std::optional<Rect> broom = boundsOf(game.hands, "setBroom");
  ASSERT_TRUE(broom);
  for (const std::string thing : {"zoom5", "zoom12", "zoom15", "zm1", "object1"}) {
    const std::optional<Rect> there = boundsOf(game.hands, thing);
    ASSERT_TRUE(there) << thing;
    EXPECT_FALSE(broom->overlaps(*there)) << "the broom covers " << thing;
  }
  // A close-up is a camera on the hall, centred on its hotspot, whose width in its own units
  // gives the camera's scale: all that it shows of the hall, below the top bar and left of the
  // inventory, is this.
  for (const auto& [view, width] : {std::pair{"zoom12", 400.0}, std::pair{"zoom15", 440.0}}) {
    const std::optional<Rect> hotspot = boundsOf(game.hands, view);
    ASSERT_TRUE(hotspot) << view;
    const double unit = hotspot->width / width;
    const Point middle = hotspot->centre();
    const Rect seen = Rect::between({middle.x - (362 * unit), middle.y - (192 * unit)},
                                    {middle.x + (362 * unit), middle.y + (240 * unit)});
    EXPECT_FALSE(broom->overlaps(seen)) << "the broom stands in the close-up " << view;
  }
}

// Wiped, the blackboard shows its four clocks across the classroom too, not only in its close-up:
// the board once stood blank in the room after the duster. Each clock's place on the board holds
// chalk at the phone's size.
TEST(Level10, TheWipedBoardShowsItsClocksAcrossTheClassroom) {
  Playthrough game(10);
  game.playUpTo("zoom6");
  game.walker.play(game.steps.at(game.next++));
  ASSERT_TRUE(game.hands.isSet("obj_hit2"));
  game.walker.goTo("main3");
  game.hands.run("settle");

  // The board's hotspot spans 680 of its close-up's units; the clocks stand 150 apart, 62 round.
  const std::optional<Rect> board = boundsOf(game.hands, "zoom6");
  ASSERT_TRUE(board);
  const double unit = board->width / 680;
  const platform::Bitmap& shot = game.driver.picture();
  const auto isChalk = [&shot](int x, int y) {
    const Colour c = phonePixel(shot, x, y);
    return c.r > 150 && c.g > 150 && c.b > 150;
  };
  for (int k = 1; k <= 4; ++k) {
    const Point middle{board->centre().x + ((k - 2.5) * 150 * unit),
                       board->centre().y - (10 * unit)};
    const int reach = static_cast<int>(62 * unit);
    int chalk = 0;
    for (int y = static_cast<int>(middle.y) - reach; y <= static_cast<int>(middle.y) + reach; ++y) {
      for (int x = static_cast<int>(middle.x) - reach; x <= static_cast<int>(middle.x) + reach; ++x)
        chalk += isChalk(x, y) ? 1 : 0;
    }
    EXPECT_GT(chalk, 40) << "clock " << k << " shows " << chalk << " chalk pixels";
  }
}

// The blotter's figures read the wrong way round, and read the other way they give another code:
// a wedge blotted with them, after the last figure as it stands on the blotter and pointing back at
// it, shows where the reading starts. Ink is told from the pink paper at the phone's size; the
// blotter's marks are the runs of inked columns, and the last of them must be a wedge that points
// left, growing taller to the right.
TEST(Level10, TheBlotterShowsWhereItsMirroredReadingStarts) {
  Playthrough game(10);
  game.playUpTo("iner2");
  game.hands.run("settle");
  const platform::Bitmap& shot = game.driver.picture();
  // The blotter lies 48 by 36 at nine times, 10 below the middle of the close-up (362 240): this
  // is its paper, within its edge.
  const Rect paper = Rect::between({362 - 206, 250 - 152}, {362 + 206, 250 + 152});
  std::vector<int> inked;  // for each column of the paper, its inked pixels
  for (int x = static_cast<int>(paper.x); x < static_cast<int>(paper.right()); ++x) {
    int n = 0;
    for (int y = static_cast<int>(paper.y); y < static_cast<int>(paper.bottom()); ++y) {
      const Colour c = phonePixel(shot, x, y);
      n += c.r < 150 && c.b > c.r + 15 ? 1 : 0;
    }
    inked.push_back(n);
  }
  std::vector<std::vector<int>> marks;
  for (size_t x = 0; x < inked.size(); ++x) {
    if (inked[x] == 0) continue;
    if (x == 0 || inked[x - 1] == 0) marks.emplace_back();
    marks.back().push_back(inked[x]);
  }
  ASSERT_EQ(marks.size(), 6) << "five figures and the start mark";
  const std::vector<int>& wedge = marks.back();
  ASSERT_GT(wedge.size(), 4);
  // Its base may end in a softened column or two.
  const auto base = std::ranges::max_element(wedge);
  EXPECT_GE(base - wedge.begin(), std::ssize(wedge) * 3 / 4) << testing::PrintToString(wedge);
  EXPECT_TRUE(std::is_sorted(wedge.begin(), base)) << testing::PrintToString(wedge);
  EXPECT_LT(wedge.front() * 3, *base) << "the last mark is no wedge";
}

// The blackboard offers its hint once the duster is at hand, and not after it has been used.
TEST(Level10, TheBlackboardOffersItsHintWhileTheDusterWaits) {
  Playthrough game(10);
  game.playUpTo("main3");
  game.walker.goTo("zoom6");
  EXPECT_FALSE(game.hands.reach("hint_btn"));

  game.playUpTo("zoom6");
  EXPECT_TRUE(game.hands.reach("hint_btn"));

  game.walker.play(game.steps.at(game.next++));
  game.walker.goTo("main3");
  game.walker.goTo("zoom6");
  EXPECT_FALSE(game.hands.reach("hint_btn"));
}

}  // namespace
}  // namespace latchkey::test
