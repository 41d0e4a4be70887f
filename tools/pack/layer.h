#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "tools/pack/element.h"

namespace latchkey::pack {

// One thing to paint, in the units of the clip that it belongs to.
struct Piece {
  std::string svg;
  Rect bounds;
  double reach = 0;     // how far from outside a crop its blur can reach in
  bool costly = false;  // needs a surface of its own, so it is drawn on the smallest that will do
  Where where;
  std::optional<Element> label;  // text to fit to its box, drawn through `toClip`
  Affine toClip;
};

// What becomes one picture.
struct Layer {
  std::vector<Piece> pieces;
  Rect box;
  // Laid over the picture's own pixels only. A scene that is lit layer by layer looks the same as
  // one lit as a whole, and needs no picture for its light.
  std::vector<Piece> light;
  Point origin;  // of the clip, in the units of the light
};

struct BakedPicture {
  // The WebP file, or a file for each band of rows of a large picture (see platform::Picture);
  // none when nothing was painted.
  std::vector<std::string> webp;
  int bandRows = 0;
  Point corner;  // in the units of the clip
  Rect pixels;   // its size
  Rect solid;    // in pixels
};

}  // namespace latchkey::pack
