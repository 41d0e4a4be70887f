#pragma once

#include <filesystem>

namespace latchkey::platform {

// "assets" beside the program, or ../share/latchkey from it once installed. Throws
// std::runtime_error when there is neither.
std::filesystem::path findAssetsFolder();

// Where this user's saves are kept: $XDG_DATA_HOME/latchkey on Linux. A user who has no such place
// gets one that cannot be written, and plays without saving.
std::filesystem::path userDataFolder();

}  // namespace latchkey::platform
