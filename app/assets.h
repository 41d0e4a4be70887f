#pragma once

#include <filesystem>

#include "platform/canvas.h"
#include "shell/main.h"

namespace latchkey::app {

// Throws std::runtime_error, with a message of one line, when a package is missing or damaged.
shell::Assets loadAssets(const std::filesystem::path& folder);

const platform::Picture& windowIcon(const shell::Assets& assets);

}  // namespace latchkey::app
