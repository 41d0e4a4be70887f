// The game dies after each move that changes anything, at once or in mid-animation, and is started
// again from the files as they then lie on disk: a copy taken while it runs, with no last word.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <random>

#include "tests/levels/errands.h"
#include "tests/levels/playthrough.h"

namespace latchkey::test {
namespace {

using Flags = std::set<std::string>;

// Thrown from inside a command to unwind the errand in progress, carrying the state at that moment
// because the game it came from is replaced before anything is compared.
struct Death {
  nlohmann::json state;
};

class Dying : public testing::TestWithParam<int> {
 protected:
  void startFrom(const std::filesystem::path& files) {
    // The path may come from the game still running, so the new one is built in full before the
    // assignment destroys the old.
    auto next = std::make_unique<Playthrough>(GetParam(), files);
    game = std::move(next);
    game->hands.onCommand = [this](const std::string& command, auto /*took*/) {
      if (command.starts_with("tap") || command.starts_with("release")) dieIfAnythingIsNew();
    };
  }

  // A flag counts as new once per test, not once per life: everSet outlives each restart, so
  // replayed moves don't kill the game again and the deaths come to an end.
  void dieIfAnythingIsNew() {
    const size_t before = everSet.size();
    for (const auto& flag : game->hands.state()["flags"]) everSet.insert(flag);
    if (everSet.size() == before) return;
    constexpr std::array kMoments{0, 0, 60, 150, 250, 450, 700};
    // The hook ignores a wait, so this cannot set off a second death.
    game->hands.run("wait " + std::to_string(kMoments.at(random() % kMoments.size())));
    if (!game->walker.finished()) throw Death{game->hands.state()};
  }

  void expectNothingLost(const nlohmann::json& last) {
    const nlohmann::json& now = game->hands.state();
    EXPECT_EQ(now["coins"], 200);
    const Flags flags = last["flags"];
    const bool saved =
        std::ranges::any_of(flags, [](const auto& f) { return f.starts_with("obj_taken"); });
    if (!saved || game->walker.finished()) return;
    EXPECT_EQ(now["inventory"], last["inventory"]) << "in " << last["label"];
    for (const std::string& flag : flags) EXPECT_TRUE(game->hands.isSet(flag)) << flag;
    // The other way round is looser: a restart may show an extra puzzlesolved3, but not an
    // obj_taken11 that was missing at death.
    for (const std::string& flag : Flags(now["flags"])) {
      EXPECT_TRUE(flags.contains(flag) || !flag.starts_with("obj_taken")) << flag;
    }
  }

  std::unique_ptr<Playthrough> game;
  Flags everSet;
  std::mt19937 random{static_cast<unsigned>(GetParam())};
};

TEST_P(Dying, LosesNothingAndTheLevelCanStillBeFinished) {
  const std::vector<Errand> errands = Errand::learn(GetParam());
  startFrom({});
  int deaths = 0;
  while (!game->walker.finished()) {
    try {
      // Each life begins again at the first errand and skips those done; a whole pass with neither
      // a death nor the end means the level is stuck.
      for (const Errand& errand : errands) {
        if (!game->walker.finished() && !errand.done(game->hands)) errand.attempt(game->walker);
      }
      ASSERT_TRUE(game->walker.finished()) << "stuck after " << deaths << " deaths";
    } catch (const Death& death) {
      ++deaths;
      startFrom(game->data.path());
      expectNothingLost(death.state);
    }
  }
  // Guards against a hook that hardly fires: with 9 errands, at least 5 deaths are needed.
  EXPECT_GT(deaths, std::ssize(errands) / 2);
}

INSTANTIATE_TEST_SUITE_P(Levels, Dying, testing::ValuesIn(shippedLevels()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace latchkey::test
