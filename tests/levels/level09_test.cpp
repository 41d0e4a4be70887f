#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "tests/levels/playthrough.h"

namespace latchkey::test {
namespace {

std::string written(Point at) { return " " + std::to_string(at.x) + " " + std::to_string(at.y); }

// What the player sees at the phone's own size, 800 x 480 (`phonePixel`), as fractions for the
// means and hue distances below.
struct Shade {
  double r = 0, g = 0, b = 0;
  double light() const { return (r + g + b) / 3; }
  // How far apart two colours are in their hue and saturation, whatever their lightness: 0 to 2.
  double hueFrom(const Shade& other) const {
    const double n = r + g + b + 1, m = other.r + other.g + other.b + 1;
    return std::abs(r / n - other.r / m) + std::abs(g / n - other.g / m) +
           std::abs(b / n - other.b / m);
  }
};

class Phone {
 public:
  explicit Phone(const platform::Bitmap& shot) : shot_(shot) {}

  Shade at(int x, int y) const {
    const Colour c = phonePixel(shot_, x, y);
    return {static_cast<double>(c.r), static_cast<double>(c.g), static_cast<double>(c.b)};
  }
  // The mean over the phone pixels within `half` of a point.
  Shade round(Point centre, int half) const {
    Shade sum;
    int n = 0;
    for (int y = static_cast<int>(centre.y) - half; y <= static_cast<int>(centre.y) + half; ++y) {
      for (int x = static_cast<int>(centre.x) - half; x <= static_cast<int>(centre.x) + half; ++x) {
        const Shade c = at(x, y);
        sum.r += c.r, sum.g += c.g, sum.b += c.b, ++n;
      }
    }
    return {sum.r / n, sum.g / n, sum.b / n};
  }
  // How light the ring of phone pixels between two distances from a point is.
  double ring(Point centre, double inner, double outer) const {
    double sum = 0;
    int n = 0;
    for (int y = static_cast<int>(centre.y - outer); y <= static_cast<int>(centre.y + outer); ++y) {
      for (int x = static_cast<int>(centre.x - outer); x <= static_cast<int>(centre.x + outer);
           ++x) {
        const double d = std::hypot(x + .5 - centre.x, y + .5 - centre.y);
        if (d < inner || d > outer) continue;
        sum += at(x, y).light(), ++n;
      }
    }
    return sum / n;
  }

 private:
  const platform::Bitmap& shot_;
};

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

// With one token picked up, its close-up shows it in one of the tray's five pockets, and the four
// others plainly empty: a lone token once lay by itself in a corner of the cloth, as if misplaced.
TEST(Level9, ALoneTokenLiesInOneOfTheTraysFivePockets) {
  Playthrough game(9);
  game.playUpTo("zoom4");  // the anchor token alone
  game.walker.goTo("iner5");
  const Phone phone(game.driver.picture());
  // The close-up lies round (362, 240); the tokens' places, the anchor's first.
  const std::array<Point, 5> places{{{-205, -84}, {0, -90}, {205, -84}, {-103, 108}, {103, 108}}};
  // A token is 83 phone pixels from its middle to its edge; an empty pocket shows its dark rim
  // just outside that, well below the light of its floor nearer the middle.
  for (int k = 1; k < 5; ++k) {
    const Point middle{362 + places[k].x, 240 + places[k].y};
    double rim = 255;
    for (double r = 78; r < 96; r += 2) rim = std::min(rim, phone.ring(middle, r, r + 2));
    EXPECT_LT(rim, phone.ring(middle, 45, 55) - 20) << "the pocket of token " << k + 1;
  }
  // and the token that is held lies in the first pocket: brass, not cloth.
  const Shade brass = phone.round({362 + places[0].x + 60, 240 + places[0].y}, 2);
  EXPECT_GT(brass.r - brass.b, 80);
}

// The tokens are read by their holes wherever they are seen, in their close-up and in the
// inventory: at the phone's size each hole stands apart from its neighbours, so that counting the
// dark spots on a token gives the number its dial wants.
TEST(Level9, EachTokensHolesAreCountedAtThePhonesSize) {
  Playthrough game(9);
  game.playUpTo("zoom13");  // all five tokens are held
  const std::array<int, 5> holes{13, 8, 6, 16, 10};
  const Phone phone(game.driver.picture());
  for (const auto& stack : game.hands.state()["inventory"]) {
    const int item = stack["item"];
    if (item < 3 || item > 7) continue;
    const Point middle = game.hands.centreOf(runtime::numbered("pos", stack["slot"]));
    // The holes within the token's face: pixels darker than its brass and its sign, side by side.
    constexpr int kHalf = 24;
    std::vector<int> seen((2 * kHalf + 1) * (2 * kHalf + 1), 0);
    const auto dark = [&](int dx, int dy) {
      const Shade c = phone.at(static_cast<int>(middle.x) + dx, static_cast<int>(middle.y) + dy);
      return std::hypot(dx, dy) < 20 && c.light() < 40;
    };
    int spots = 0;
    for (int dy = -kHalf; dy <= kHalf; ++dy) {
      for (int dx = -kHalf; dx <= kHalf; ++dx) {
        if (!dark(dx, dy) || seen[(dy + kHalf) * (2 * kHalf + 1) + dx + kHalf]) continue;
        ++spots;
        std::vector<std::array<int, 2>> todo{{dx, dy}};
        seen[(dy + kHalf) * (2 * kHalf + 1) + dx + kHalf] = 1;
        while (!todo.empty()) {
          const auto [x, y] = todo.back();
          todo.pop_back();
          for (const auto& [ox, oy] : {std::array{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const int nx = x + ox, ny = y + oy;
            if (std::abs(nx) > kHalf || std::abs(ny) > kHalf || !dark(nx, ny)) continue;
            int& mark = seen[(ny + kHalf) * (2 * kHalf + 1) + nx + kHalf];
            if (!mark) mark = 1, todo.push_back({nx, ny});
          }
        }
      }
    }
    EXPECT_EQ(spots, holes[item - 3]) << "token " << item;
  }
}

// The watch room's cord board: each lamp's cord is told from the others at the phone's size, from
// under its lamp down to the cleat that it is tied to, so that it can be followed through the
// crossings. The cords were once all of one rope, and two of them end on the same cleat.
TEST(Level9, EachLampsCordIsToldApartFromItsLampToItsCleat) {
  Playthrough game(9);
  game.playUpTo("zoom10");
  const Phone phone(game.driver.picture());
  // The board fills the view at its own size round (362, 240). Each cord leaves the foot of its
  // lamp and bends down to its cleat; the lock's targets, 7 5 2 5, are the cleats.
  const std::array<int, 4> cleats{7, 5, 2, 5};
  const std::array<std::array<double, 2>, 4> bends{
      {{60, 120}, {-200, -40}, {180, -140}, {-60, 190}}};
  std::vector<Shade> atLamp, atCleat;
  for (int k = 0; k < 4; ++k) {
    const double x = (k - 1.5) * 130;
    const bool shared = std::ranges::count(cleats, cleats[k]) > 1;
    const bool firstOfPair = std::ranges::find(cleats, cleats[k]) - cleats.begin() == k;
    const double to = (cleats[k] - 5) * 56 + (shared ? (firstOfPair ? -9 : 9) : 0);
    const double t = .1, u = 1 - t;  // a little way down the cord
    const double cx = u * u * u * x + 3 * u * u * t * (x + bends[k][0]) +
                      3 * u * t * t * (to + bends[k][1]) + t * t * t * to;
    const double cy = u * u * u * -96 + 3 * u * u * t * -20 + 3 * u * t * t * 40 + t * t * t * 118;
    atLamp.push_back(phone.round({362 + cx, 240 + cy}, 1));
    atCleat.push_back(phone.round({362 + to, 240 + 118}, 1));
  }
  for (int k = 0; k < 4; ++k) {
    EXPECT_LT(atLamp[k].hueFrom(atCleat[k]), .08) << "cord " << k + 1 << " changes on its way";
    for (int j = 0; j < k; ++j)
      EXPECT_GT(atCleat[k].hueFrom(atCleat[j]), .2) << "cords " << j + 1 << " and " << k + 1;
  }
}

// The card of five clocks is read in its close-up at the phone's size: each face is large enough
// for its twelve marks to stand apart, and its one hand points plainly at an hour of the lock.
TEST(Level9, TheFiveClocksOnTheCardReadAtThePhonesSize) {
  Playthrough game(9);
  game.playUpTo("zoom7");
  game.walker.goTo("iner3");
  const Phone phone(game.driver.picture());
  // The card lies round (362, 250), turned 2 degrees back; these are its clocks' middles.
  const std::array<Point, 5> places{{{-170, -70}, {150, 60}, {-20, -40}, {180, -90}, {-150, 90}}};
  const double turn = -2 * std::numbers::pi / 180;
  std::vector<int> hours;
  for (const Point& place : places) {
    const Point on{place.x, place.y + 6.4};
    const Point centre{362 + on.x * std::cos(turn) - on.y * std::sin(turn),
                       250 + on.x * std::sin(turn) + on.y * std::cos(turn)};
    // The face ends at its dark ring: how far out is that, half way between one and two o'clock,
    // where no hand or mark of the five stands? Out from the hand's boss.
    int radius = 12;
    const auto outward = [&](int r) {
      return Point{centre.x + r * std::sin(std::numbers::pi / 4),
                   centre.y - r * std::cos(std::numbers::pi / 4)};
    };
    while (radius < 80 && phone.round(outward(radius), 0).light() > 110) ++radius;
    EXPECT_GE(2 * radius, 76) << "the face at " << place.x << " " << place.y;
    // The hand is what is dark halfway out: its direction, as an hour.
    double sx = 0, sy = 0;
    for (double a = 0; a < 360; a += 1) {
      const double rad = a * std::numbers::pi / 180;
      const Point p{centre.x + .5 * radius * std::sin(rad), centre.y - .5 * radius * std::cos(rad)};
      const double dark =
          std::max(0.0, 140 - phone.at(static_cast<int>(p.x), static_cast<int>(p.y)).light());
      sx += dark * std::sin(rad), sy += dark * std::cos(rad);
    }
    const double angle = std::fmod(
        std::atan2(sx, sy) * 180 / std::numbers::pi + 360 - turn * 180 / std::numbers::pi, 360);
    const int hour = static_cast<int>(std::lround(angle / 30)) % 12;
    hours.push_back(hour == 0 ? 12 : hour);
    EXPECT_NEAR(angle, hours.back() % 12 * 30, 8) << "the hand at " << place.x << " " << place.y;
  }
  std::ranges::sort(hours);
  EXPECT_EQ(hours, (std::vector<int>{4, 6, 8, 9, 11}));
}

// The whale paper is the back of the stitching, and the grid wants its front: the paper carries the
// keeper's pencil note, a whale as this side shows it turned over a fold line into the whale of the
// front, seen at the phone's size beside the paper's own whale. Without it, players found the
// mirroring only from which taps cleared the grid.
TEST(Level9, TheWhalePaperShowsItsWhaleTurnedOverInPencil) {
  Playthrough game(9);
  game.playUpTo("zoom9");  // the whale paper is held
  game.walker.goTo("iner4");
  const Phone phone(game.driver.picture());
  // Pencil is a dark grey, a little blue: not the red of the stitches, nor the teal of the cloth.
  const auto pencilAround = [&phone](Point middle) {
    int marks = 0;
    for (int y = static_cast<int>(middle.y) - 12; y <= static_cast<int>(middle.y) + 12; ++y) {
      for (int x = static_cast<int>(middle.x) - 18; x <= static_cast<int>(middle.x) + 18; ++x) {
        const Shade c = phone.at(x, y);
        const bool grey = std::abs(c.r - c.g) < 15 && c.b - c.r > -5 && c.b - c.r < 30;
        if (grey && c.light() < 100) ++marks;
      }
    }
    return marks;
  };
  // The two whales of the note, either side of its fold line.
  EXPECT_GT(pencilAround({222, 96}), 30) << "the whale as this side shows it";
  EXPECT_GT(pencilAround({290, 98}), 60) << "the whale of the front";
}

// The boat hall's whale lamp shows whether the whale grid is solved: it stands on the grids'
// cabinet right over that grid, so that its lighting is read as the grid's, and the magnifier that
// flashes it points at the grid. It once hung apart by the door, where it looked like a clue of its
// own.
TEST(Level9, TheWhaleLampStandsOverTheWhaleGrid) {
  Playthrough game(9);
  game.playUpTo("zoom9");
  game.walker.goTo("main5");
  const auto boundsOf = [&game](const std::string& name) {
    for (const auto& element : game.hands.state()["elements"]) {
      if (element["path"].get<std::string>().ends_with("/" + name)) {
        const auto& box = element["bounds"];
        return Rect{box[0], box[1], box[2], box[3]};
      }
    }
    throw std::runtime_error("no " + name + " in the boat hall");
  };
  const Rect lamp = boundsOf("whaleLamp");
  const Rect cabinet = boundsOf("zoom9");
  const double middle = lamp.x + lamp.width / 2;
  EXPECT_GT(middle, cabinet.x) << "the lamp is left of the cabinet";
  EXPECT_LT(middle, cabinet.x + cabinet.width / 2)
      << "the lamp is not over the whale grid, the left one";
  EXPECT_NEAR(lamp.y + lamp.height, cabinet.y, 6) << "the lamp does not stand on the cabinet";
}

}  // namespace
}  // namespace latchkey::test
