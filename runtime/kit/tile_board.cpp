/*
 * Runs the boards on which tiles pass from cell to cell, from reading their rules to the opening.
 * showFresh puts the kept or the starting layout into tiles_, startfun hooks the controls, and a
 * press reaches click_fun, from which a family can call move. That changes tiles_, stores it and
 * records a win before travel shows the tiles on their way; truefun then redraws the cells and,
 * after a win, leads to finopen1. Cells count from 1 and vectors from 0, so a cell number loses 1
 * when it becomes an index.
 */
#include "runtime/kit/tile_board.h"

#include <algorithm>

#include "runtime/scene.h"

namespace latchkey::runtime {

CellTable readCellTable(const Field& field, size_t cells) {
  CellTable table;
  for (const Field& row : field.items(kMostTiles)) {
    table.push_back(row.integers(1, static_cast<int>(cells)));
  }
  return table;
}

CellTable readNeighbours(const Field& field, size_t cells) {
  if (!field.isMap()) {
    CellTable table = readCellTable(field, cells);
    field.require(table.size() == cells, "needs a list of neighbours for each cell");
    return table;
  }
  const int count = static_cast<int>(cells);
  const int columns = field["columns"].integer(1, count);
  CellTable table;
  for (int k = 1; k <= count; ++k) {
    auto& row = table.emplace_back();
    // With 6 cells in 3 columns, cell 4 starts a row and gets 1 and 5: (4 - 1) % 3 is 0, and 4 + 3
    // is beyond 6. The test k < count matters when the last row is short: with 5 cells, cell 5 has
    // nothing to its right.
    if (k > columns) row.push_back(k - columns);
    if ((k - 1) % columns != 0) row.push_back(k - 1);
    if (k % columns != 0 && k < count) row.push_back(k + 1);
    if (k + columns <= count) row.push_back(k + columns);
  }
  return table;
}

bool lists(const CellTable& table, int row, int cell) {
  return std::ranges::count(table[static_cast<size_t>(row - 1)], cell) > 0;
}

TileBoard::Rules TileBoard::read(const Field& field, Phase& phase, const std::string& prefix,
                                 Part::Use cellUse) {
  Rules rules{prefix, field["start"].integers(1, kMostFrames),
              field["goal"].integers(0, kMostFrames)};
  field.require(!rules.start.empty() && rules.start.size() <= kMostTiles &&
                    rules.goal.size() == rules.start.size(),
                "needs a start and a goal for the same cells");
  // A goal of 1, 1, 0 with a start of 1, 2, 3 is refused, since it needs two tiles 1 and there is
  // one. Zeros ask for no tile and are not counted.
  for (const int tile : rules.goal) {
    field["goal"].require(
        tile == 0 || std::ranges::count(rules.goal, tile) <= std::ranges::count(rules.start, tile),
        "asks for tiles that the board lacks");
  }
  rules.storearr = field["storearr"].integerOr(0, 1, kLayoutCount);
  phase.keepsLayout = rules.storearr != 0;
  if (phase.keepsLayout) {
    rules.swapvar = {Family::swapvar,
                     field["swapvar"].integer(1, RecordSize{}.countOf(Family::swapvar))};
  }
  rules.lingers = readDelay(field["lingers"]);
  phase.addParts(prefix, rules.start.size(), std::ranges::max(rules.start), cellUse);
  phase.delay = 800ms;
  return rules;
}

std::vector<int> TileBoard::keptLayout() const {
  const auto kept = data().storearr.find(board_.storearr);
  if (kept == data().storearr.end() || !data().isSet(board_.swapvar)) return board_.start;
  std::vector<int> tiles = kept->second;
  // Start tiles are at least 1, so the zeros that pad a kept layout which is too short make the
  // permutation test fail, and the start is used instead.
  tiles.resize(board_.start.size());
  return std::ranges::is_permutation(tiles, board_.start) ? tiles : board_.start;
}

void TileBoard::showFresh() {
  tiles_ = keptLayout();
  show(tiles_);
}

// The goal, with the tiles that it does not name in the cells that it leaves free.
void TileBoard::showDone() {
  if (tiles_.empty()) tiles_ = keptLayout();
  std::vector<int> spare = tiles_;
  for (size_t index = 0; index < spare.size(); ++index) {
    const int wanted = board_.goal[index];
    if (wanted == 0 || spare[index] == wanted) continue;
    // A tile already on its goal is not taken away. Tiles 2, 3, 1 with the goal 1, 0, 3 become 1,
    // 3, 2 and then 1, 2, 3.
    for (size_t other = 0; other < spare.size(); ++other) {
      if (spare[other] != wanted || board_.goal[other] == wanted) continue;
      std::swap(spare[index], spare[other]);
      break;
    }
  }
  show(spare);
}

void TileBoard::show(const std::vector<int>& tiles) const {
  int k = 0;
  for (const int tile : tiles) {
    stage::Clip* shown = part(board_.prefix, ++k);
    if (!shown) continue;
    shown->gotoAndStop(tile);
    shown->setGlow(std::nullopt);
    shown->show();
  }
}

void TileBoard::startfun() {
  completing_ = false;
  if (phase().keepsLayout) scene().save().set(board_.swapvar);
  storevalue();
  hookControls();
  // The controls are hooked first, since the blocker takes its area from hookedBounds.
  hide_mc1 = &work().add<stage::Node>("hide_mc1");
  hide_mc1->setArea(hookedBounds());
  hide_mc1->setBlocker(true);
  hide_mc1->hide();
}

void TileBoard::hookControls() {
  hookEach(board_.prefix, cells(), stage::Input::press, [this](int k) {
    scene().host().services.console.print(std::to_string(k));
    click_fun(k);
  });
}

void TileBoard::move(const std::vector<Move>& moves, int leftBehind) {
  // All tiles are picked up before a cell changes, so moves may cross: with tiles 5, 7 and the
  // moves 1 to 2 and 2 to 1, the result is 7, 5. Emptying and filling in one pass would lose a
  // tile.
  std::vector<int> travelling;
  travelling.reserve(moves.size());
  for (const Move& step : moves) travelling.push_back(tileOn(step.from));
  for (const Move& step : moves) {
    tiles_[static_cast<size_t>(step.from - 1)] = leftBehind;
    if (leftBehind == 0) {
      cell(step.from).hide();
    } else {
      cell(step.from).gotoAndStop(leftBehind);
    }
  }
  for (size_t i = 0; i < moves.size(); ++i)
    tiles_[static_cast<size_t>(moves[i].to - 1)] = travelling[i];
  storevalue();
  hide_mc1->show();
  const auto fits = [](int tile, int wanted) { return wanted == 0 || tile == wanted; };
  const bool wins = std::ranges::equal(tiles_, board_.goal, fits) && prerequisiteHolds();
  if (wins) recordWin();
  if (present()) travel(moves, travelling, [this] { truefun(); });
}

void TileBoard::travel(const std::vector<Move>& moves, const std::vector<int>& tiles,
                       std::function<void()> done) {
  auto& flight = work().add<stage::Node>();
  for (size_t i = 0; i < moves.size(); ++i) {
    const stage::Clip& from = cell(moves[i].from);
    auto& mover = flight.add<stage::Clip>(from.symbol(), numbered("t", static_cast<int>(i) + 1));
    mover.gotoAndStop(tiles[i]);
    mover.setPosition(from.toPage()(Point{}));
    mover.moveTo(cell(moves[i].to).toPage()(Point{}), kMoveTime);
  }
  flight.after(kMoveTime, [&flight, done = std::move(done)] {
    flight.remove();
    done();
  });
}

void TileBoard::truefun() {
  hide_mc1->hide();
  show(tiles_);
  // completing_ lets the ending be scheduled just once, even where the controls stay hooked and
  // more moves follow the win.
  if (!won() || std::exchange(completing_, true)) return;
  scene().host().services.console.print("successsssssssssssss");
  if (!keepsControlsOnceWon_) unhook();
  // With a delay of 800ms the board is uncovered for 300ms, then the blocker covers it until
  // finopen1 takes over at 800ms.
  if (phase().delay > kMoveTime)
    work().after(phase().delay - kMoveTime, [this] { hide_mc1->show(); });
  work().after(phase().delay, [this] { finopen1(); });
}

void TileBoard::finopen1() {
  completing_ = true;
  hide_mc1->hide();
  recordWin();
  openAfter(board_.lingers);
}

void TileBoard::storevalue() {
  if (phase().keepsLayout) scene().save().setLayout(board_.storearr, tiles_);
}

void TileBoard::mark(int k) {
  // In front, or the neighbours of a close-packed board would hide its halo.
  cell(k).bringToFront();
  work().bringToFront();  // the blocker and the moving tiles stay above every cell
  cell(k).setGlow(platform::Glow{});
}

void TileBoard::unmarkAll() {
  for (int k = 1; k <= cells(); ++k) cell(k).setGlow(std::nullopt);
}

}  // namespace latchkey::runtime
