#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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

// The three orders on the terrace's line are read where they hang, at the phone's size. Each tally
// is counted from its strokes: a stroke must come out as solid ink on the phone's pixels, and each
// five is one mark, its four strokes joined by the one across them. Thin strokes once broke up into
// a grey haze there, and the counts could be had only from the full picture.
TEST(Level7, TheOrdersTalliesCountAtThePhonesSize) {
  Playthrough game(7);
  game.playUpTo("main5");
  for (const walk::Step::Command& command : game.steps.at(game.next).commands) {
    if (command.verb == "tap") game.walker.carryOut(command);
  }
  game.hands.run("settle");

  const platform::Bitmap& shot = game.driver.picture();
  // Ink is dark and blue.
  const auto isInk = [&shot](int x, int y) {
    const Colour c = phonePixel(shot, x, y);
    return (c.r + c.g + c.b) / 3 < 80 && c.b > c.r + 20;
  };

  const std::vector<int> counts{18, 8, 7};  // the hamper's dials
  for (int k = 1; k <= 3; ++k) {
    const std::string name = "open" + std::to_string(k);
    std::optional<std::array<int, 4>> box;
    for (const auto& element : game.hands.state()["elements"]) {
      if (!element["path"].get<std::string>().ends_with("/" + name)) continue;
      const auto& b = element["bounds"];
      box = std::array<int, 4>{};
      for (std::size_t j = 0; j < 4; ++j)
        (*box)[j] = static_cast<int>(b[j].get<double>()) + (j > 1);
    }
    ASSERT_TRUE(box) << name;
    const int left = (*box)[0];
    const int top = (*box)[1];
    const int width = (*box)[2];
    const int height = (*box)[3];
    const auto inside = [&](int x, int y) {
      return x >= left && x < left + width && y >= top && y < top + height;
    };
    const auto at = [&](int x, int y) {
      return (static_cast<std::size_t>(y - top) * static_cast<std::size_t>(width)) +
             static_cast<std::size_t>(x - left);
    };

    // The marks: joined patches of ink. One wider than a stroke is a struck five.
    std::vector<char> seen(static_cast<std::size_t>(width * height), 0);
    int tally = 0;
    for (int y = top; y < top + height; ++y) {
      for (int x = left; x < left + width; ++x) {
        if (seen[at(x, y)] || !isInk(x, y)) continue;
        int low = x;
        int high = x;
        std::vector<std::pair<int, int>> todo{{x, y}};
        seen[at(x, y)] = 1;
        while (!todo.empty()) {
          const auto [px, py] = todo.back();
          todo.pop_back();
          low = std::min(low, px);
          high = std::max(high, px);
          for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
              const int nx = px + dx;
              const int ny = py + dy;
              if (!inside(nx, ny) || seen[at(nx, ny)] || !isInk(nx, ny)) continue;
              seen[at(nx, ny)] = 1;
              todo.emplace_back(nx, ny);
            }
          }
        }
        tally += high - low + 1 > 8 ? 5 : 1;
      }
    }
    EXPECT_EQ(tally, counts[k - 1]) << name;
  }
}

// Each slider of the hammer's niche shows a daisy whose petals count the dial. At the phone's size,
// round the petals' broadest part, there must be as many petals as the dial wants, with clear white
// between them: nine and ten broad petals once stood hardly further apart than they were broad.
TEST(Level7, TheDaisiesPetalsStandWellApartAtThePhonesSize) {
  Playthrough game(7);
  game.playUpTo("zoom7");
  const std::vector<int> counts{4, 9, 10, 8};  // the niche's dials
  for (int k = 1; k <= 4; ++k) {
    game.walker.carryOut({"drag", {"v", "hitmc", std::to_string(k)}});
    game.hands.run("settle");
    const std::string daisy = "ss" + std::to_string(k);
    const Point centre = game.hands.centreOf(daisy);
    double unit = 0;
    for (const auto& element : game.hands.state()["elements"]) {
      if (element["path"].get<std::string>().ends_with("/" + daisy))
        unit = element["bounds"][2].get<double>() / 160;
    }
    ASSERT_GT(unit, 0) << daisy;

    // Round the circle through the petals' broadest part: a petal is a strong glaze on the white.
    const platform::Bitmap& shot = game.driver.picture();
    constexpr int kSteps = 1440;
    std::vector<char> petal(kSteps);
    for (int j = 0; j < kSteps; ++j) {
      const double angle = j * 2 * std::numbers::pi / kSteps;
      const Colour c = phonePixel(shot, static_cast<int>(centre.x + (53 * unit * std::sin(angle))),
                                  static_cast<int>(centre.y - (53 * unit * std::cos(angle))));
      petal[static_cast<std::size_t>(j)] =
          std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 70;
    }
    // Runs, from the start of a gap so that none is cut in two.
    const auto first = std::ranges::find(petal, 0);
    ASSERT_NE(first, petal.end()) << daisy;
    std::rotate(petal.begin(), first, petal.end());
    std::vector<int> petals;
    std::vector<int> gaps;
    for (std::size_t j = 0; j < petal.size(); ++j) {
      auto& runs = petal[j] ? petals : gaps;
      if (j == 0 || petal[j] != petal[j - 1]) runs.push_back(0);
      ++runs.back();
    }
    EXPECT_EQ(static_cast<int>(petals.size()), counts[k - 1]) << daisy;
    if (petals.empty()) continue;
    // Half as wide again as a petal, so that each petal stands alone.
    EXPECT_GE(2 * std::ranges::min(gaps), 3 * std::ranges::max(petals)) << daisy;
  }
}

// The heart of the broken dish is first seen as it rises out of its tureen, and its rays are
// counted there: at the phone's size each ray shows its own number of dots, 1 to 5, apart.
TEST(Level7, TheHeartsDotsCountAtThePhonesSizeInItsTureen) {
  Playthrough game(7);
  game.playUpTo("zoom18");
  game.walker.carryOut({"dial", {"s", "2", "6", "10", "14"}});
  game.hands.run("settle");
  std::optional<Rect> heart;
  for (const auto& element : game.hands.state()["elements"]) {
    if (!element["path"].get<std::string>().ends_with("/object5")) continue;
    const auto& b = element["bounds"];
    heart = Rect{b[0], b[1], b[2], b[3]};
  }
  ASSERT_TRUE(heart);
  // The broken rim spans 230 of the heart's units; its middle is the saffron boss.
  const double unit = heart->width / 232;
  const platform::Bitmap& shot = game.driver.picture();
  Point middle{0, 0};
  int boss = 0;
  for (int y = static_cast<int>(heart->y); y < static_cast<int>(heart->y + heart->height); ++y) {
    for (int x = static_cast<int>(heart->x); x < static_cast<int>(heart->x + heart->width); ++x) {
      const Colour c = phonePixel(shot, x, y);
      if (c.r < 200 || c.g < 140 || c.g > 210 || c.b > 100) continue;
      middle.x += x + .5;
      middle.y += y + .5;
      ++boss;
    }
  }
  ASSERT_GT(boss, 0);
  middle.x /= boss;
  middle.y /= boss;

  const std::vector<int> rim{4, 9, 1, 6, 3, 11, 8, 2, 10, 7, 5};  // the dish's faces round it
  const std::vector<int> code{8, 9, 5, 3, 10};                    // the purple niche's dials
  for (int k = 1; k <= 5; ++k) {
    const auto place = std::ranges::find(rim, code[k - 1]) - rim.begin() + 1;
    const double angle = static_cast<double>(place) * 2 * std::numbers::pi / 11;
    int dots = 0;
    bool inside = false;
    for (double r = 28; r < 104; r += .25) {
      const Colour c = phonePixel(shot, static_cast<int>(middle.x + (r * unit * std::sin(angle))),
                                  static_cast<int>(middle.y - (r * unit * std::cos(angle))));
      const bool white = std::min({c.r, c.g, c.b}) > 215;
      if (white && !inside) ++dots;
      inside = white;
    }
    EXPECT_EQ(dots, k) << "ray " << k;
  }
}

}  // namespace
}  // namespace latchkey::test
