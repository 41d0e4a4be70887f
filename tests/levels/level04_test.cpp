#include <gtest/gtest.h>

#include <algorithm>

#include "runtime/package.h"
#include "tests/levels/playthrough.h"
#include "tests/support/files.h"

namespace latchkey::test {
namespace {

class Level4 : public testing::Test {
 protected:
  int frameOf(const std::string& name) { return test::frameOf(game.hands, name); }
  std::string framesOf(const std::string& prefix, int count) {
    return test::framesOf(game.hands, prefix, count);
  }
  bool holds(int item) { return test::holds(game.hands, item); }
  // Pointer events alone, so that whatever they start is still under way afterwards.
  void tapNow(const std::string& element) {
    const Point at = game.hands.pointOn(element);
    game.hands.run("tap " + std::to_string(at.x) + " " + std::to_string(at.y));
  }
  void dropNow(int slot, const std::string& element) {
    const Point from = game.hands.pointOn(runtime::numbered("pos", slot));
    const Point to = game.hands.centreOf(element);
    const auto send = [this](const std::string& verb, Point at) {
      game.hands.run(verb + " " + std::to_string(at.x) + " " + std::to_string(at.y));
    };
    send("press", from);
    for (int stride = 1; stride <= 4; ++stride) send("move", from + (to - from) * (stride / 4.0));
    send("release", to);
  }

  // Plays on to the puzzle box and sets its two knobs in place.
  void fillPuzzleBox() {
    game.playUpTo("zoom7");
    walk::Step fillSlots = game.steps[game.next];
    fillSlots.commands.resize(2);
    game.walker.play(fillSlots);
  }

  Playthrough game{4};
};

TEST_F(Level4, TheFrontDoorEndsTheLevelOnlyOnceItHasSwungOpenInSight) {
  game.playUpTo("main5");
  tapNow("exitDoor/mc");
  game.hands.run("wait 400");
  EXPECT_TRUE(game.hands.isSet("open7"));
  game.hands.tap("main4");
  EXPECT_EQ(game.hands.label(), "main4");

  // Back in the porch the door is shut again, but its marker is spent.
  game.walker.goTo("main5");
  EXPECT_EQ(frameOf("exitDoor"), 1);
  EXPECT_FALSE(game.hands.reach("zom14"));
  game.hands.tap("exitDoor/mc");
  EXPECT_TRUE(game.walker.finished());
}

TEST_F(Level4, TheMagnifierShowsTheMarksAsOftenAsItIsLaidOnTheWood) {
  game.playUpTo("iner1");
  EXPECT_EQ(frameOf("readings"), 0);
  dropNow(2, "zm3");
  // A second on, the lens still rests on the first mark (frames 3 to 13), so that it can be read.
  game.hands.run("wait 1000");
  const int playing = frameOf("zm3");
  EXPECT_GE(playing, 3);
  EXPECT_LE(playing, 13);
  EXPECT_TRUE(game.hands.isSet("obj_hit23"));

  // While the magnifier moves, a second drop is refused and the clue plays on.
  dropNow(2, "zm3");
  EXPECT_GE(frameOf("zm3"), playing);
  game.hands.run("settle");
  EXPECT_EQ(frameOf("zm3"), 1);
  EXPECT_TRUE(holds(3));
  // At rest again, the wood keeps what the lens showed in sight, also on a later visit.
  EXPECT_NE(frameOf("readings"), 0);
  game.hands.tap("closeBtn1");
  game.hands.tap("pos1");
  ASSERT_EQ(game.hands.label(), "iner1");
  EXPECT_NE(frameOf("readings"), 0);

  dropNow(2, "zm3");
  game.hands.run("wait 300");
  EXPECT_GT(frameOf("zm3"), 2);
  EXPECT_EQ(frameOf("readings"), 0);
  game.hands.run("settle");
  EXPECT_TRUE(holds(3));
}

TEST_F(Level4, TheCabinetKeepsItsTilesAndCountsThemOnlyOnceThePrintIsSeen) {
  game.walker.goTo("zoom4");
  EXPECT_EQ(framesOf("a", 9), "987654321");
  for (const auto& [a, b] : {std::pair{1, 9}, {2, 8}, {3, 7}, {4, 6}}) {
    game.hands.tap(runtime::numbered("a", a));
    game.hands.tap(runtime::numbered("a", b));
  }
  EXPECT_EQ(framesOf("a", 9), "123456789");
  EXPECT_FALSE(game.hands.isSet("puzzlesolved2"));

  game.walker.goTo("zoom3");
  game.walker.goTo("zoom4");
  EXPECT_EQ(framesOf("a", 9), "123456789");
  game.hands.tap("a5");
  game.hands.tap("a5");
  EXPECT_TRUE(game.hands.isSet("puzzlesolved2"));
}

// Looking at the engraving is what frees the cabinet's bar, so the ring of the bar's catch is seen
// pulled down there on that visit, and rests pulled on every later one.
TEST_F(Level4, TheEngravingsRingIsPulledInSightOnTheVisitThatFreesTheBar) {
  game.walker.goTo("main1");
  tapNow("zoom3");
  EXPECT_EQ(game.hands.label(), "zoom3");
  const int pulling = frameOf("ringPull");
  EXPECT_TRUE(pulling >= 1 && pulling < 12) << "on frame " << pulling << " as the view opens";
  game.hands.run("settle");
  EXPECT_EQ(frameOf("ringPull"), 12);

  game.walker.goTo("main1");
  tapNow("zoom3");
  EXPECT_EQ(frameOf("ringPull"), 12);
}

TEST_F(Level4, ThePuzzleBoxTurnsBlocksAndForgetsThemWhenLeft) {
  fillPuzzleBox();
  const std::string start = "424142413413143121";
  ASSERT_EQ(framesOf("a", 18), start);

  game.hands.tap("bt1");
  EXPECT_EQ(framesOf("a", 18), "244412413413143121");
  for (int turn = 1; turn <= 3; ++turn) game.hands.tap("bt1");
  EXPECT_EQ(framesOf("a", 18), start);

  game.hands.tap("bt10");
  game.walker.goTo("main3");
  game.walker.goTo("zoom7");
  EXPECT_EQ(framesOf("a", 18), start);
}

TEST_F(Level4, TheWinningTurnIsKeptAtOnceAndTheSkipWithdrawn) {
  fillPuzzleBox();
  const std::vector<int> way = {1, 2, 3, 4, 5, 6, 6, 7, 9, 3, 9, 3, 7, 8, 7, 1, 1, 10};
  for (const int button : way) game.hands.tap(runtime::numbered("bt", button));
  EXPECT_TRUE(game.hands.reach("skip"));

  // Leaving while the last turn is still moving loses nothing.
  tapNow("bt10");
  EXPECT_TRUE(game.hands.isSet("puzzlesolved5"));
  EXPECT_FALSE(game.hands.reach("skip"));
  game.walker.goTo("main3");
  game.walker.goTo("zoom7");
  EXPECT_TRUE(game.hands.reach("object8"));
}

// The parts of a clip that move on its timeline, also inside the plain groups it holds.
void movingParts(const stage::Symbol& symbol, std::vector<const stage::Placement*>& parts) {
  for (const stage::Placement& child : symbol.children) {
    if (!child.keys.empty()) parts.push_back(&child);
    if (const stage::Symbol* inner = child.symbol(); inner && inner->frames == 0) {
      movingParts(*inner, parts);
    }
  }
}

// The front door's leaves swing in towards the hall: on every frame each leaf shows its own
// panelled face (nothing is mirrored into a bare back), and by the end the leaves, now nearer,
// stand taller than the doorway they left.
TEST(Level4Drawing, TheFrontDoorsLeavesSwingInShowingTheirFaces) {
  auto loaded = runtime::loadPackage(readFile(std::string(kAssets) + "/levels/level4.pack"));
  ASSERT_TRUE(loaded);
  const stage::Symbol* door = nullptr;
  for (const auto& symbol : loaded->library.symbols) {
    for (const stage::Placement& child : symbol->children) {
      if (child.name == "exitDoor") door = child.symbol();
    }
  }
  ASSERT_NE(door, nullptr);
  std::vector<const stage::Placement*> parts;
  movingParts(*door, parts);
  ASSERT_FALSE(parts.empty());
  double tallest = 0;
  for (int frame = 1; frame <= door->frames; ++frame) {
    for (const stage::Placement* part : parts) {
      const stage::Pose pose = stage::poseAt(part->keys, frame);
      EXPECT_GE(pose.scaleX, 0) << "frame " << frame;
      if (frame == door->frames) tallest = std::max(tallest, pose.scaleY);
    }
  }
  EXPECT_GT(tallest, 1.1);
}

}  // namespace
}  // namespace latchkey::test
