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
  hookEach("s", rules_.cells, stage::Input::click, [this](int k) { clickFun11(k); });
}

void CellSelectionPuzzle::clickFun11(int k) {
  scene().playsound("but2");
  showFrame("s", k, 2);
  if (k > rules_.right || !prerequisiteHolds() || !marks_.insert(k).second) {
    marks_.clear();
    work().after(100ms, [this] { showMarkedUpTo(0); });
  }
  if (std::ssize(marks_) == rules_.right) solveLock();
}

void CellSelectionPuzzle::showMarkedUpTo(int last) {
  for (int k = 1; k <= rules_.cells; ++k) showFrame("s", k, k <= last ? 2 : 1);
}

}  // namespace latchkey::runtime
