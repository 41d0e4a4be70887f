/*
 * A piece dropped on its outline is hidden and the outline made opaque, while any other drop puts
 * the piece back where it was pressed. showDone gives the same look without any drag.
 */
#include "runtime/kit/drag_to_outline_puzzle.h"

namespace latchkey::runtime {

DragToOutlinePuzzle::Rules DragToOutlinePuzzle::read(const Field& field, Phase& phase) {
  const int pieces = field["pieces"].integer(1, static_cast<int>(kMostTiles));
  phase.addParts("s", static_cast<size_t>(pieces), 1, Part::Use::touched);
  phase.addParts("ss", static_cast<size_t>(pieces), 1, Part::Use::droppedOn);
  return {pieces};
}

void DragToOutlinePuzzle::showDone() {
  for (int k = 1; k <= rules_.pieces; ++k) showPlaced(k);
}

void DragToOutlinePuzzle::itemfuns2(int k, stage::Clip& held) {
  // A piece may name the part of itself that has to cover the outline.
  const stage::Node* hit = held.find("hit");
  if (!prerequisiteHolds() || !needed("ss", k).hitTest(hit ? *hit : held)) return resetfun(held);
  showPlaced(k);
  // Only right drops get this far: with 3 pieces, the third one makes si 3 and opens the puzzle.
  if (++si == rules_.pieces) openIfAllowed();
}

void DragToOutlinePuzzle::showPlaced(int k) {
  if (stage::Clip* outline = part("ss", k)) outline->setOpacity(1);
  if (stage::Clip* piece = part("s", k)) piece->hide();
}

}  // namespace latchkey::runtime
