#pragma once

#include "tools/pack/layer.h"
#include "tools/pack/shorthand.h"

namespace latchkey::pack {

// Paints a layer, trims its empty borders and encodes it. May run on any thread.
BakedPicture rasterise(const Layer& layer, const Resources& resources);

}  // namespace latchkey::pack
