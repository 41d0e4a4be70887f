#pragma once

#include "runtime/level.h"

namespace latchkey::runtime {

// Reads the rules as docs/levels.md describes them. Throws ManifestError.
LevelRules readLevelRules(const Field& level, const PuzzleKinds& kinds);

}  // namespace latchkey::runtime
