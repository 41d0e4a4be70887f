#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "tools/pack/source.h"

namespace latchkey::pack {

// One element of a drawing.
struct Element {
  std::string tag;
  std::map<std::string, std::string, std::less<>> attributes;
  std::vector<Element> children;
  std::string text;
  Where where;

  bool has(std::string_view key) const { return attributes.contains(key); }
  std::string get(std::string_view key, std::string_view fallback = {}) const;
  double real(std::string_view key, double fallback = 0) const;
  // Removes the attribute and gives its value.
  std::string take(std::string_view key);

  [[noreturn]] void fail(const std::string& cause) const { throw SourceError(where, cause); }
};

// The children of a file's <svg> element.
std::vector<Element> readDrawing(const std::filesystem::path& file);

// The element as plain SVG, without the attributes that only the packer understands.
std::string toSvg(const Element& element);

// Whether the attribute makes its element something that the game can tell apart or change.
bool isStageAttribute(std::string_view key);

// Runs `work` and gives a fault in a value the place of the element that it came from.
template <typename Work>
auto blaming(const Element& element, const Work& work) {
  try {
    return work();
  } catch (const std::invalid_argument& error) {
    element.fail(error.what());
  }
}

}  // namespace latchkey::pack
