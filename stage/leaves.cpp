/*
 * Paints pictures, fills and texts from the state gathered on the way down the tree. In the halo
 * pass only pictures draw, and they draw their glow instead of themselves.
 */
#include "stage/leaves.h"

namespace latchkey::stage {

void PictureNode::paint(platform::Canvas& canvas, const DrawState& state) const {
  // A picture that cannot be seen is not decoded either.
  if (!state.toPage(art_.box).overlaps(state.clip.value_or(kPage))) return;
  if (state.glow) {
    canvas.drawGlow(art_.picture, art_.box, state.toPage, *state.glow);
  } else {
    canvas.drawPicture(art_.picture, art_.box, state.toPage, state.paint);
  }
}

void FillNode::paint(platform::Canvas& canvas, const DrawState& state) const {
  if (!state.glow) canvas.fill(art_.colour, art_.box, state.toPage, state.paint);
}

void TextField::paint(platform::Canvas& canvas, const DrawState& state) const {
  if (state.glow || art_.text.empty()) return;
  // Without a clip the page is the limit, so text wholly outside it is skipped.
  if (!state.toPage(art_.box).overlaps(state.clip.value_or(kPage))) return;
  canvas.drawText(art_.text, art_.style, art_.box, state.toPage, state.paint);
}

}  // namespace latchkey::stage
