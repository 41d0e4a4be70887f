#include <gtest/gtest.h>

#include "tests/levels/playthrough.h"

namespace latchkey::test {
namespace {

// The hammer's lock waits for the wind chime, so a lucky guess at the first lock must not hide it.
TEST(Level7, CanBeFinishedWhenTheFirstLockIsOpenedBeforeTheChimeIsSeen) {
  Playthrough game(7);
  ASSERT_EQ(game.steps.at(0).view, "zoom1");
  ASSERT_EQ(game.steps.at(2).view, "zoom3");
  std::swap(game.steps[0], game.steps[2]);
  game.steps.erase(game.steps.begin() + 1);  // the rock pool has gone with the lock

  game.playOn();

  EXPECT_TRUE(game.walker.finished());
}

// The shell on the sea gate is the level's input-release clip: two frames, the second of which
// gives input back, and nothing plays it, so it rests on its first.
TEST(Level7, TheShellOnTheSeaGateRestsOnTheFirstOfItsTwoFrames) {
  Playthrough game(7);
  const auto member = game.walker.rules().members.find("shellGlint");
  ASSERT_NE(member, game.walker.rules().members.end());
  EXPECT_EQ(member->second.phases.back().kind, "InputReleaseAnimation");
  EXPECT_EQ(member->second.lastFrame, 2);
  game.playUpTo("main5");
  EXPECT_EQ(frameOf(game.hands, "shellGlint"), 1);
}

// The broken tile picture takes each shard only on its own outline, not on a neighbour's.
TEST(Level7, AShardDroppedOnTheOutlineBesideItsOwnGoesBack) {
  Playthrough game(7);
  game.playUpTo("zoom4");
  game.hands.tap("puzzlesolved2/mc");
  constexpr int kShards = 15;
  constexpr int kColumns = 5;
  int taken = 0;
  for (int k = 1; k <= kShards; ++k) {
    const int beside = (k - 1) % kColumns < kColumns - 1 ? k + 1 : k - 1;
    game.hands.drag(game.hands.pointOn("s" + std::to_string(k)),
                    game.hands.centreOf("ss" + std::to_string(beside)));
    if (!game.hands.reach("s" + std::to_string(k))) ++taken;
  }
  EXPECT_EQ(taken, 0) << "of " << kShards << " shards dropped on the outline beside their own";

  // Each on its own outline, as the walkthrough drags them.
  for (const walk::Step::Command& command : game.steps.at(game.next).commands) {
    if (command.verb == "drag") game.walker.carryOut(command);
  }
  EXPECT_TRUE(game.hands.isSet("puzzlesolved2"));
}

// At the pebble board the plan stands in the board's holder, so its slot is empty there; it is
// still held, its slot still opens its close-up, and elsewhere the slot shows it again.
TEST(Level7, ThePlanLeavesItsSlotWhileItStandsInThePebbleBoard) {
  constexpr int kPlan = 8;
  Playthrough game(7);
  game.playUpTo("zoom19");
  const auto slotOf = [&game] {
    for (const auto& stack : game.hands.state()["inventory"]) {
      if (stack["item"] == kPlan) return "pos" + std::to_string(stack["slot"].get<int>());
    }
    return std::string{};
  };
  const std::string slot = slotOf();
  ASSERT_FALSE(slot.empty());
  EXPECT_NE(frameOf(game.hands, slot), kPlan) << "the plan is both in the holder and in the hand";

  game.hands.tap(slot);
  EXPECT_EQ(game.hands.label(), "iner4");
  game.walker.goTo("main2");
  EXPECT_EQ(frameOf(game.hands, slotOf()), kPlan);
}

}  // namespace
}  // namespace latchkey::test
