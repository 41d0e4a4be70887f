#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/levels/playthrough.h"

namespace latchkey::test {
namespace {

std::string written(Point at) { return " " + std::to_string(at.x) + " " + std::to_string(at.y); }

// The step of the walkthrough in `view` whose first command begins with `word`.
walk::Step stepIn(const Playthrough& game, const std::string& view, const std::string& word) {
  const auto found = std::ranges::find_if(game.steps, [&](const walk::Step& step) {
    return step.view == view && !step.commands.empty() && step.commands.front().words.at(0) == word;
  });
  if (found == game.steps.end()) throw std::runtime_error("no step in " + view);
  return *found;
}

// The cabinet of the two grids opens with whichever grid is solved second, and not before.
TEST(Level9, TheGridCabinetOpensWithTheSecondGridInEitherOrder) {
  for (const bool whaleFirst : {true, false}) {
    SCOPED_TRACE(whaleFirst ? "the whale grid first" : "the anchor grid first");
    Playthrough game(9);
    game.playUpTo("zoom9");
    const walk::Step whale = stepIn(game, "zoom9", "puzz/s");
    const walk::Step anchor = stepIn(game, "zoom9", "puz/s");
    game.walker.goTo("zoom9");

    walk::Step first = whaleFirst ? whale : anchor;
    first.commands.resize(1);
    game.walker.play(first);
    EXPECT_FALSE(game.hands.reach("object7"));
    EXPECT_TRUE(game.hands.isSet(whaleFirst ? "puzzlesolved5" : "puzzlesolved6"));

    walk::Step second = whaleFirst ? anchor : whale;
    second.commands.resize(1);
    game.walker.play(second);
    EXPECT_TRUE(game.hands.reach("object7"));
    EXPECT_TRUE(game.hands.isSet("obj_taken12"));
    EXPECT_TRUE(std::ranges::none_of(game.hands.state()["inventory"],
                                     [](const auto& stack) { return stack["item"] == 12; }));
  }
}

// The key's target sends the player to the boat hall at the end of its turn; one who leaves it
// by the back button before then finds the sea door opening all the same, and untouchable.
TEST(Level9, TheSeaDoorOpensThoughTheKeysTurnIsCutShort) {
  Playthrough game(9);
  game.playUpTo("zoom22");
  const auto& held = game.hands.state()["inventory"];
  ASSERT_EQ(held.size(), 1u);
  ASSERT_EQ(held[0]["item"], 11);

  const Point slot = game.hands.pointOn(runtime::numbered("pos", held[0]["slot"]));
  const Point lock = game.hands.centreOf("zm2");
  game.hands.run("press" + written(slot));
  game.hands.run("move" + written((slot + lock) * 0.5));
  game.hands.run("move" + written(lock));
  game.hands.run("release" + written(lock));
  game.hands.run("wait 200");
  ASSERT_EQ(game.hands.label(), "zoom22");
  EXPECT_TRUE(game.hands.isSet("obj_hit2"));

  game.hands.run("tap" + written(game.hands.pointOn("backbtn")));
  ASSERT_EQ(game.hands.label(), "main5");
  // The door takes the input away while it swings.
  game.hands.run("wait 500");
  EXPECT_TRUE(game.hands.state()["locked"]);
  game.hands.run("settle");
  EXPECT_TRUE(game.walker.finished());
}

}  // namespace
}  // namespace latchkey::test
