#pragma once

#include <cstdint>

#include "platform/canvas.h"
#include "platform/raster/bitmap.h"

namespace latchkey::platform {

// Blends onto an opaque bitmap, inside `clip`. All measures are that bitmap's pixels.

// `toTarget` maps the source's pixels. An unscaled upright source lands on whole pixels; any other
// is filtered.
void blendBitmap(Bitmap& target, const Rect& clip, const Bitmap& source, const Affine& toTarget,
                 Paint paint);

void blendColour(Bitmap& target, const Rect& clip, std::uint32_t colour, const Rect& box,
                 const Affine& toTarget, Paint paint);

}  // namespace latchkey::platform
