/*
 * Keeps the count of lit marks per column in `hit` and draws the marks from it, while the selected
 * column is kept nowhere but in the frame of the selector clip. click_fun() changes one or the
 * other, depending on the button.
 */
#include "levels/level02/selector_fill_puzzle.h"

#include <algorithm>

namespace latchkey::levels {
namespace {

using runtime::Part;

constexpr int kLeft = 1;
constexpr int kRight = 2;
constexpr int kSelector = 3;

}  // namespace

SelectorFillPuzzle::Rules SelectorFillPuzzle::read(const runtime::Field& /*field*/,
                                                   runtime::Phase& phase) {
  phase.addParts("bt", kRight, 1, Part::Use::touched);
  // The selector has a frame for each column, since its frame number is the column.
  phase.parts.push_back({runtime::numbered("bt", kSelector), kColumns, Part::Use::touched});
  for (int column = 1; column <= kColumns; ++column)
    phase.addParts(runtime::numbered("s", column), kMarks, 2, Part::Use::shown);
  return {};
}

void SelectorFillPuzzle::showFresh() {
  hit.fill(0);
  showMarks();
  showFrame("bt", kSelector, 1);
}

void SelectorFillPuzzle::showDone() {
  hit.fill(kMarks);
  showMarks();
}

void SelectorFillPuzzle::startfun() {
  hookEach("bt", kSelector, stage::Input::press, [this](int k) { click_fun(k); });
}

void SelectorFillPuzzle::click_fun(int k) {
  stage::Clip& selector = needed("bt", kSelector);
  const int column = std::min(selector.frame(), kColumns);
  if (k != kSelector)
    return selector.gotoAndStop(std::clamp(column + (k == kLeft ? -1 : 1), 1, kColumns));
  int& lit = hit.at(static_cast<size_t>(column - 1));
  // A press on a full column leaves it at five. Once all columns are full, each further press on
  // the selector asks again to open.
  lit = std::min(lit + 1, kMarks);
  showMarks();
  if (std::ranges::count(hit, kMarks) == kColumns) openIfAllowed();
}

void SelectorFillPuzzle::showMarks() const {
  int column = 0;
  for (const int lit : hit) {
    const std::string prefix = runtime::numbered("s", ++column);
    // Three lit marks put places 1 to 3 on frame 2, and places 4 and 5 on frame 1.
    for (int place = 1; place <= kMarks; ++place) showFrame(prefix, place, place <= lit ? 2 : 1);
  }
}

}  // namespace latchkey::levels
