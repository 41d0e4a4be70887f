#pragma once

#include "runtime/level.h"

namespace latchkey::runtime {

// Checks that all which the rules name exists, in the rules and in the art, and that the art names
// nothing unknown. Throws ManifestError.
void checkLevel(const LevelRules& level, const stage::Library& art);

}  // namespace latchkey::runtime
