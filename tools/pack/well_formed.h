#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace latchkey::pack {

// Where a text stops being well-formed XML, and why.
struct Malformation {
  std::ptrdiff_t offset = 0;
  std::string cause;
};

// The first place where `text` breaks the rules of XML, if any. The packer's own reader is
// forgiving where ordinary XML and SVG tools are not, and a drawing should open in those too.
std::optional<Malformation> firstMalformation(std::string text);

}  // namespace latchkey::pack
