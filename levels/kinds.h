#pragma once

#include "runtime/puzzle_kinds.h"

namespace latchkey::levels {

// The kit's families, and the kinds that the shipped levels bring of their own.
runtime::PuzzleKinds allKinds();

}  // namespace latchkey::levels
