#include "levels/level03/maze_walker_puzzle.h"

#include "runtime/scene.h"

namespace latchkey::levels {
namespace {

using namespace std::chrono_literals;

using runtime::Part;

constexpr stage::Duration kMoveTime = 500ms;
constexpr int kEmpty = 1;
constexpr int kToken = 2;

// Where the drawing puts the cells, if the rules say: s1 and s2 lead across, to the left and to the
// right, s3 and s4 down and up, and each way back is the paired button.
void checkPlaces(const runtime::Field& field, const MazeWalkerPuzzle::Rules& rules) {
  if (!field.present()) return;
  std::vector<std::vector<int>> places;
  for (const runtime::Field& place : field.items(runtime::kMostTiles)) {
    places.push_back(place.integers(-1000, 1000));
    place.require(places.back().size() == 2, "needs an x and a y");
  }
  field.require(places.size() == rules.genarr1.size(), "needs a place for each cell");
  constexpr std::array<std::array<int, 2>, MazeWalkerPuzzle::kButtons> kAxes{
      {{-1, 0}, {1, 0}, {0, 1}, {0, -1}}};
  for (size_t from = 0; from < places.size(); ++from) {
    for (size_t d = 0; d < kAxes.size(); ++d) {
      const int to = rules.genarr1[from][d];
      if (to == 0) continue;
      const auto& a = places[from];
      const auto& b = places[static_cast<size_t>(to - 1)];
      const int dx = b[0] - a[0];
      const int dy = b[1] - a[1];
      const bool along =
          dx * kAxes[d][1] == dy * kAxes[d][0] && dx * kAxes[d][0] + dy * kAxes[d][1] > 0;
      field.require(along, "puts a cell off the way that its button points");
      // The goal ends the walk, so no button leads out of it.
      const bool undone = to == rules.goal || rules.genarr1[static_cast<size_t>(to - 1)][d ^ 1] ==
                                                  static_cast<int>(from) + 1;
      field.require(undone, "has a step that its paired button does not take back");
    }
  }
}

}  // namespace

MazeWalkerPuzzle::Rules MazeWalkerPuzzle::read(const runtime::Field& field, runtime::Phase& phase) {
  Rules rules;
  const auto rows = field["genarr1"].items(runtime::kMostTiles);
  const int count = static_cast<int>(rows.size());
  for (const runtime::Field& row : rows) {
    const std::vector<int> ways = row.integers(0, count);
    row.require(ways.size() == kButtons, "needs a cell, or 0, for each of the four buttons");
    std::array<int, kButtons>& entry = rules.genarr1.emplace_back();
    std::ranges::copy(ways, entry.begin());
  }
  field["genarr1"].require(count >= 2, "needs a path of cells");
  rules.goal = field["goal"].integerOr(count, 2, count);
  checkPlaces(field["places"], rules);
  phase.addParts("a", static_cast<size_t>(count), 2, Part::Use::shown);
  phase.addParts("s", kButtons, 1, Part::Use::touched);
  phase.parts.push_back({"t1"});
  return rules;
}

void MazeWalkerPuzzle::standOn(int cell) const {
  for (int k = 1; k <= cells(); ++k) showFrame("a", k, k == cell ? kToken : kEmpty);
  if (stage::Clip* t1 = part("t1")) t1->hide();
}

void MazeWalkerPuzzle::startfun() {
  standOn(1);
  hookEach("s", kButtons, stage::Input::press, [this](int d) { click_fun(d); });
  hide_mc1 = &work().add<stage::Node>("hide_mc1");
  hide_mc1->setArea(hookedBounds().united(clip().clip("mc").bounds()));
  hide_mc1->setBlocker(true);
  hide_mc1->hide();
}

int MazeWalkerPuzzle::tokenCell() const {
  for (int k = 1; k <= cells(); ++k) {
    if (needed("a", k).frame() == kToken) return k;
  }
  return 1;
}

void MazeWalkerPuzzle::click_fun(int d) {
  const int from = tokenCell();
  const int to = rules_.genarr1[static_cast<size_t>(from - 1)][static_cast<size_t>(d - 1)];
  if (to == 0) return;
  needed("a", from).gotoAndStop(kEmpty);
  // The win is kept from the press on, so that leaving the view during the walk loses nothing.
  if (to == rules_.goal) recordWin();
  stage::Clip& t1 = needed("t", 1);
  t1.setPosition(needed("a", from).position());
  t1.show();
  hide_mc1->show();
  t1.moveTo(needed("a", to).position(), kMoveTime, [this, to] { truefun(to); });
}

void MazeWalkerPuzzle::truefun(int cell) {
  hide_mc1->hide();
  needed("t", 1).hide();
  needed("a", cell).gotoAndStop(kToken);
  auto& console = scene().host().services.console;
  console.print("1111-->" + std::to_string(cell));
  console.print("2222-->" + std::to_string(cell));
  console.print("vvv-->" + std::to_string(cell == rules_.goal));
  // The goal is one cell, not a column: the test names the cell that the token came to.
  if (cell == rules_.goal) finopen1();
}

}  // namespace latchkey::levels
