#pragma once

#include <vector>

#include "runtime/field.h"
#include "stage/symbol.h"

namespace latchkey::runtime {

// Reads a manifest's "symbols" and "exports". A symbol can hold only symbols that come before it,
// so none holds itself, and the depth and the size of every tree are bounded.
stage::Library readLibrary(const Field& manifest, const std::vector<stage::PictureArt>& pictures);

}  // namespace latchkey::runtime
