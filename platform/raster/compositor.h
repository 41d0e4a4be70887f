#pragma once

#include <cstdint>

#include "platform/canvas.h"
#include "platform/raster/bitmap.h"

namespace latchkey::platform {

inline constexpr Rect kEverywhere{-1e9, -1e9, 2e9, 2e9};

// Blends onto an opaque bitmap, inside `clip`, changing only the pixels in `part`, which is whole
// pixels. All measures are that bitmap's pixels. A blend that is cut into parts gives the same
// pixels as one that is not.

// `toTarget` maps the source's pixels. An unscaled upright source lands on whole pixels; any other
// is filtered.
// The whole pixels that such a blend can change.
Rect bitmapReach(const Bitmap& source, const Affine& toTarget, const Rect& clip);
Rect colourReach(const Rect& box, const Affine& toTarget, const Rect& clip);

void blendBitmap(Bitmap& target, const Rect& clip, const Bitmap& source, const Affine& toTarget,
                 Paint paint, const Rect& part = kEverywhere);

void blendColour(Bitmap& target, const Rect& clip, std::uint32_t colour, const Rect& box,
                 const Affine& toTarget, Paint paint, const Rect& part = kEverywhere);

}  // namespace latchkey::platform
