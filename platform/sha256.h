#pragma once

#include <string>
#include <string_view>

namespace latchkey::platform {

// The digest as 64 lower-case hexadecimal digits, as `sha256sum` prints it.
std::string sha256Hex(std::string_view bytes);

}  // namespace latchkey::platform
