#pragma once

#include "tools/pack/layer.h"
#include "tools/pack/shorthand.h"

namespace latchkey::pack {

// Paints a layer, trims its empty borders and encodes it. May run on any thread.
BakedPicture rasterise(const Layer& layer, const Resources& resources);

// Whether a layer in this box may come out large enough to be cut into bands.
bool mayBeBanded(const Rect& box);

}  // namespace latchkey::pack
