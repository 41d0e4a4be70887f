#pragma once

#include "platform/canvas.h"
#include "platform/raster/bitmap.h"

namespace latchkey::platform {

// Half as wide and high, rounded up; each pixel is the mean of four.
Bitmap halved(const Bitmap& source);

// The glow of `source` at full opacity, larger than it by the same margin on every side. Each blur
// pass reaches `radius` pixels.
Bitmap halo(const Bitmap& source, const Glow& glow, int radius);

}  // namespace latchkey::platform
