#pragma once

#include <string>
#include <string_view>

#include "platform/geometry.h"
#include "tools/pack/element.h"

// Where an element paints, worked out without drawing it. The answers may be too large, never too
// small, so they are safe for leaving out what a camera cannot see.
namespace latchkey::pack {

Affine transformOf(const Element& element);
std::string toSvg(const Affine& transform);
std::string toSvgPath(const Rect& rect);
// "x y width height"
Rect boxOf(const Element& element, std::string_view key = "box");

// The inherited properties that change an extent.
struct Pen {
  double strokeWidth = 1;
  double fontSize = 16;
  bool strokes = false;

  Pen on(const Element& element) const;
};

enum class Effects { counted, ignored };  // blurs and shadows

// In the element's own units, so before its transform.
Rect extentOf(const Element& element, Pen inherited, Effects effects);
Rect pathExtent(std::string_view data);
// How far the element's own blur or shadow reaches beyond its shapes.
double reachOf(const Element& element);

}  // namespace latchkey::pack
