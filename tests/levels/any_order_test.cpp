// No dead ends: whatever is tried first, and whichever clues are passed by, the exit can be
// reached.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "tests/levels/errands.h"
#include "tests/levels/playthrough.h"

namespace latchkey::test {
namespace {

class AnyOrder : public testing::TestWithParam<int> {};

TEST_P(AnyOrder, ReachesTheExit) {
  std::vector<Errand> errands = Errand::learn(GetParam());
  for (int seed = 1; seed <= countFromEnvironment("LATCHKEY_ORDERS", 4); ++seed) {
    std::mt19937 random(static_cast<unsigned>(seed));
    Playthrough game(GetParam());
    while (!game.walker.finished()) {
      const auto before = game.hands.state()["flags"];
      std::shuffle(errands.begin(), errands.end(), random);
      // In every other game a clue is looked at only when nothing else is left to do.
      if (seed % 2 == 0)
        std::stable_partition(errands.begin(), errands.end(), std::not_fn(&Errand::onlyLooks));
      std::string undone;
      for (const Errand& errand : errands) {
        if (game.walker.finished()) break;
        if (errand.done(game.hands)) continue;
        if (seed % 2 == 0 && errand.onlyLooks() && game.hands.state()["flags"] != before) break;
        errand.attempt(game.walker);
        undone += errand.where() + "\n";
      }
      ASSERT_TRUE(game.walker.finished() || game.hands.state()["flags"] != before)
          << "seed " << seed << " is stuck with these left:\n"
          << undone;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, AnyOrder, testing::ValuesIn(shippedLevels()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace latchkey::test
