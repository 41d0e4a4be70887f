#pragma once

#include <cstdint>
#include <string>

#include "tools/pack/source.h"

// The values of expressions and the functions on them. Faults are std::invalid_argument.
namespace latchkey::pack {

bool isTrue(const Json& value);
double numberOf(const Json& value);
// Lists are written with spaces between their values.
std::string textOf(const Json& value);
// Lists and texts count from 1, as frames and dials do.
Json elementOf(const Json& whole, const Json& index);
// "#rgb" or "#rrggbb"
std::uint32_t colourOf(const std::string& text);

Json call(const std::string& function, const Json& arguments);

}  // namespace latchkey::pack
