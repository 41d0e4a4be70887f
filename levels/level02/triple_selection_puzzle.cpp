/*
 * Collects presses into a try, compares the finished try with the three switches of each cell, and
 * fills the cell that matches. `pressed_` holds the switches of the current try and is what
 * showTry() draws; `filled_` holds the cells won so far and decides when the board is complete.
 */
#include "levels/level02/triple_selection_puzzle.h"

namespace latchkey::levels {
namespace {

using runtime::Part;

constexpr int kSide = 3;
constexpr int kCells = kSide * kSide;
constexpr int kSwitches = 3 * kSide;
constexpr int kFirstColumn = kSide + 1;
constexpr int kFirstSymbol = 2 * kSide + 1;
constexpr int kPressesInATry = 3;

}  // namespace

TripleSelectionPuzzle::Rules TripleSelectionPuzzle::read(const runtime::Field& field,
                                                         runtime::Phase& phase) {
  // Faces start at 2 because frame 1 is the empty cell.
  Rules rules{field["symbols"].integers(kFirstSymbol, kSwitches),
              field["faces"].integers(2, kSide + 1)};
  field.require(rules.symbols.size() == kCells && rules.faces.size() == kSide,
                "needs a symbol for each of nine cells, and a face for each of three symbols");
  phase.addParts("a", kSwitches, 2, Part::Use::touched);
  phase.addParts("s", kCells, kSide + 1, Part::Use::shown);
  phase.needsClue = true;
  return rules;
}

void TripleSelectionPuzzle::showFresh() {
  for (int cell = 1; cell <= kCells; ++cell) showFrame("s", cell, 1);
  showTry();
}

// A won board rests with every plot planted and every switch out, as it is found on a later visit.
void TripleSelectionPuzzle::showDone() {
  for (int cell = 1; cell <= kCells; ++cell) fill(cell);
  pressed_.clear();
  showTry();
}

void TripleSelectionPuzzle::startfun() {
  filled_.clear();
  hookEach("a", kSwitches, stage::Input::press, [this](int m) { click_fun(m); });
}

void TripleSelectionPuzzle::click_fun(int m) {
  pressed_.insert(m);
  showTry();
  // Presses are counted apart from the set, so pressing one switch twice uses up a press and the
  // try can't match. Without the prerequisite, a try closes after its first press and fills
  // nothing.
  if (++oneclick == kPressesInATry || !prerequisiteHolds()) closeTry();
}

void TripleSelectionPuzzle::closeTry() {
  for (int cell = 1; cell <= kCells; ++cell) {
    // Cell 6 lies in row 5 / 3 + 1 = 2 and column 5 % 3 + 4 = 6; if its symbol is 8, it takes {2,
    // 6, 8}. Comparing sets makes the order of presses irrelevant.
    const std::set choice{(cell - 1) / kSide + 1, (cell - 1) % kSide + kFirstColumn,
                          symbolOf(cell)};
    if (pressed_ != choice) continue;
    // Filling a cell again adds nothing to the set, so the size counts different cells.
    filled_.insert(cell);
    fill(cell);
  }
  oneclick = 0;
  pressed_.clear();
  if (filled_.size() == kCells) return openIfAllowed();
  // A quick player may be into the next try by then, and its switches stay lit.
  work().after(std::chrono::milliseconds(100), [this] { showTry(); });
}

void TripleSelectionPuzzle::showTry() const {
  for (int m = 1; m <= kSwitches; ++m) showFrame("a", m, pressed_.contains(m) ? 2 : 1);
}

void TripleSelectionPuzzle::fill(int cell) const {
  // Symbol switches 7 to 9 pick faces 0 to 2.
  showFrame("s", cell, rules_.faces[static_cast<size_t>(symbolOf(cell) - kFirstSymbol)]);
}

}  // namespace latchkey::levels
