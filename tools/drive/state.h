#pragma once

#include <nlohmann/json.hpp>

#include "shell/main.h"

namespace latchkey::drive {

// The fields of the answer to `state`; see docs/driver.md.
nlohmann::json stateOf(const shell::Main& game);

}  // namespace latchkey::drive
