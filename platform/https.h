#pragma once

#include <algorithm>
#include <cctype>
#include <string_view>

namespace latchkey::platform {

// Whether this is "https://", a host, and nothing but printable ASCII.
inline bool isHttpsAddress(std::string_view address) {
  constexpr std::string_view kScheme = "https://";
  if (!address.starts_with(kScheme) || address.size() == kScheme.size()) return false;
  const auto hostStart = static_cast<unsigned char>(address[kScheme.size()]);
  return (std::isalnum(hostStart) != 0 || hostStart == '[') &&
         std::all_of(address.begin(), address.end(), [](char c) { return c > ' ' && c <= '~'; });
}

}  // namespace latchkey::platform
