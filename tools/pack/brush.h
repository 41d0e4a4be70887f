#pragma once

#include <utility>
#include <vector>

#include "tools/pack/extent.h"
#include "tools/pack/layer.h"

namespace latchkey::pack {

// All that an element inherits from the groups round it, so that it can be painted without them.
struct Brush {
  Affine toClip;
  Rect crop;  // in the clip's units
  Pen pen;
  Element style{.tag = "g"};
  std::vector<std::pair<std::string, Affine>> clips;  // a clip-path, and the units that it is in

  Brush inside(const Element& group) const;
  // The same brush for a clip whose units are moved by `by`.
  Brush shifted(Point by) const;
  // What can be seen of a motionless element, split wherever that makes it cheaper to paint.
  std::vector<Piece> piecesOf(const Element& element) const;
};

}  // namespace latchkey::pack
