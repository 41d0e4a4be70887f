#include "runtime/kit/cell_selection_puzzle.h"

#include "runtime/scene.h"

namespace latchkey::runtime {

CellSelectionPuzzle::Rules CellSelectionPuzzle::read(const Field& field, Phase& phase) {
  const int cells = field["cells"].integer(1, static_cast<int>(kMostTiles));
  phase.addParts("s", static_cast<size_t>(cells), 2, Part::Use::touched);
  phase.delay = 200ms;
  phase.needsClue = true;
  return {cells, field["right"].integer(1, cells)};
}

void CellSelectionPuzzle::startfun() {
  hookButtons("s", rules_.cells, {}, [this](int k) { clickFun11(k); });
}

void CellSelectionPuzzle::clickFun11(int k) {
  scene().playsound("but2");
  showFrame("s", k, 2);
  if (k > rules_.right || !marks_.insert(k).second) {
    marks_.clear();
    // The grid is cleared a moment later, as the marks stand then: a right cell pressed in that
    // moment counts, and so stays marked.
    work().after(100ms, [this] { showMarks(marks_); });
  }
  if (std::ssize(marks_) == rules_.right) solveLock();
}

void CellSelectionPuzzle::showDone() {
  std::set<int> all;
  for (int k = 1; k <= rules_.right; ++k) all.insert(k);
  showMarks(all);
}

void CellSelectionPuzzle::showMarks(const std::set<int>& marked) const {
  for (int k = 1; k <= rules_.cells; ++k) showFrame("s", k, marked.contains(k) ? 2 : 1);
}

}  // namespace latchkey::runtime
