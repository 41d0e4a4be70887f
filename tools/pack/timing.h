#pragma once

#include <vector>

#include "stage/symbol.h"
#include "tools/pack/element.h"

// Reads when an element is there (on) and how it moves (move, rattles).
namespace latchkey::pack {

// The timeline that an element follows. Percentages count from `opening` to `last`.
struct Timeline {
  double opening = 1;
  double last = 1;
  bool exists = false;

  // The timeline that the element's children follow.
  Timeline inside(const Element& element) const;
};

struct FrameRange {
  double first = 1;
  double last = stage::Placement::kForever;
};

FrameRange framesOf(const Element& element, const Timeline& timeline);

// Positions are relative to where the element is drawn, in its own units.
std::vector<stage::Keyframe> keysOf(const Element& element, const Timeline& timeline);

// The point, in the element's own units, about which it turns and stretches.
Point pivotOf(const Element& element);

}  // namespace latchkey::pack
