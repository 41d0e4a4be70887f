// Random presses, drags, back keys and waits, from all depths of a level and out into the shell.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "runtime/level_root.h"
#include "runtime/scene.h"
#include "tests/levels/playthrough.h"

namespace latchkey::test {
namespace {

using runtime::Family;

// Borrows the driver of a playthrough, which must outlive it, and checks coins and inventory after
// the commands it sends.
class Monkey {
 public:
  Monkey(Playthrough& game, unsigned seed) : driver_(game.driver), random_(seed) {}

  // Says whether the game is still running.
  bool act() {
    // Of 100 draws, 50 are taps, 20 drags, 6 lone parts of a drag, 20 waits, 3 settles and 1 a
    // back key.
    const unsigned kind = below(100);
    if (kind < 50) {
      run("tap" + somewhere());
    } else if (kind < 70) {
      run("press" + somewhere(chance(2) ? "pos" : ""));
      // Kept in a variable because each call of somewhere() draws anew: the release must land
      // where the move ended.
      const std::string to = somewhere(chance(2) ? "zm" : "");
      run("move" + to);
      if (chance(4)) run("wait 300");
      run("release" + to);
    } else if (kind < 76) {
      // These come out of order too, such as a release with no press before it.
      run(std::array{"press", "move", "release"}.at(below(3)) + somewhere());
    } else if (kind < 96) {
      run("wait " + std::to_string(below(700)));
    } else if (kind < 99) {
      run("settle");
      EXPECT_FALSE(level() && level()->locked()) << "the input lock did not end";
    } else {
      run("back");
    }
    return !driver_.exited();
  }

  // Counts commands, not calls of act(): a drag adds three, or four with its wait.
  int events() const { return events_; }

 private:
  struct Held {
    runtime::Data data;
    runtime::Inventory inventory;
  };

  // The limit must not be 0, so somewhere() tests that `aims` has entries before it draws one.
  unsigned below(size_t limit) { return static_cast<unsigned>(random_() % limit); }
  bool chance(unsigned oneIn) { return below(oneIn) == 0; }
  runtime::LevelRoot* level() const { return driver_.game().level(); }

  // Mostly on something that takes input, and seldom on what leads out of the level.
  std::string somewhere(std::string_view prefix = {}) {
    std::vector<Point> aims;
    const bool mayLeave = chance(12);
    driver_.game().stage().root().visit([&](const stage::Node& node) {
      const bool wanted = prefix.empty() ? node.isButton() : node.name().starts_with(prefix);
      if (!wanted || !node.onShow() || (!mayLeave && node.name() == "yes_btn")) return;
      // Within a level, nodes wholly inside the top left 320 by 60 are passed over too, unless
      // this draw may leave.
      if (!mayLeave && level() && node.bounds().right() < 320 && node.bounds().bottom() < 60)
        return;
      if (kPage.contains(node.bounds().centre())) aims.push_back(node.bounds().centre());
    });
    // The free point has x from -20 to 819 and y from -20 to 499, and is the fallback when nothing
    // qualifies.
    const Point at = aims.empty() || chance(8) ? Point{below(840) - 20.0, below(520) - 20.0}
                                               : aims[below(aims.size())];
    return " " + std::to_string(at.x) + " " + std::to_string(at.y);
  }

  std::optional<Held> held() const {
    if (!level() || !level()->scene().view()) return std::nullopt;
    return Held{level()->scene().data(), level()->scene().save().inventory()};
  }

  void run(const std::string& command) {
    // A drag is several commands, and an early one may end the game; the rest then neither run nor
    // count.
    if (driver_.exited()) return;
    ++events_;
    const auto before = held();
    const auto answer = driver_.run(command);
    // A failed ASSERT returns from run() alone; the loops in the test stop because they ask
    // HasFailure().
    ASSERT_TRUE(answer["ok"]) << command << ": " << answer;
    EXPECT_GE(driver_.game().coinPoint(), 0);
    // Only commands with a scene in view both before and after are compared, so entering or
    // leaving a level is not judged.
    if (const auto after = held(); before && after) expectAccountedFor(*before, *after, command);
  }

  // An item comes only with a pickup, and goes only with a use, a win, or because it is spent.
  void expectAccountedFor(const Held& before, const Held& after, const std::string& command) const {
    // True if the command set a flag of the family that was not set before it.
    const auto gained = [&](Family family) {
      return std::ranges::any_of(after.data.flags, [&](runtime::Flag flag) {
        return flag.family == family && !before.data.isSet(flag);
      });
    };
    const runtime::LevelRules& rules = level()->scene().host().rules();
    // Items are numbered from 1 without gaps: the first number with no item ends the loop.
    for (int item = 1; rules.hasItem(item); ++item) {
      const int change = after.inventory.countOf(item) - before.inventory.countOf(item);
      const runtime::Condition& spent = rules.item(item).spent;
      const bool used = gained(Family::obj_hit) || gained(Family::puzzlesolved) ||
                        (!spent.empty() && after.data.holds(spent));
      // A count going from 0 to 2 fails even with a new obj_taken flag, as a gain must be exactly
      // 1.
      EXPECT_TRUE(change == 0 || (change < 0 ? used : change == 1 && gained(Family::obj_taken)))
          << "item " << item << " changed by " << change << " on " << command;
    }
  }

  drive::Driver& driver_;
  std::mt19937 random_;
  int events_ = 0;
};

class MonkeyPlay : public testing::TestWithParam<int> {};

TEST_P(MonkeyPlay, BreaksNothing) {
  constexpr int kEventsPerGame = 1000;
  const int wanted = countFromEnvironment("LATCHKEY_MONKEY_EVENTS", 4000);
  std::mt19937 random(static_cast<unsigned>(GetParam()));
  for (int events = 0; events < wanted && !HasFailure();) {
    Playthrough game(GetParam());
    // Picks one of the steps 0 to size - 1; those before it are played, and the chosen one is only
    // gone to, so its puzzle is still open.
    const size_t depth = random() % game.steps.size();
    for (size_t step = 0; step < depth; ++step) game.walker.play(game.steps[step]);
    game.walker.goTo(game.steps[depth].view);
    Monkey monkey(game, static_cast<unsigned>(random()));
    // The last act may overshoot: a drag begun at 999 events can end at 1003.
    while (monkey.events() < kEventsPerGame && !HasFailure() && monkey.act()) {
    }
    events += monkey.events();
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, MonkeyPlay, testing::ValuesIn(shippedLevels()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace latchkey::test
