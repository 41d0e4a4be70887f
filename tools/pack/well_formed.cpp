#include "tools/pack/well_formed.h"

#include <pugixml.hpp>
#include <regex>
#include <string_view>

namespace latchkey::pack {
namespace {

// An ampersand must begin a reference: one of XML's five names, or a character's number.
bool beginsReference(std::string_view rest) {
  static const std::regex kReference(R"(^&(lt|gt|amp|quot|apos|#[0-9]+|#x[0-9A-Fa-f]+);)");
  return std::regex_search(rest.begin(), rest.end(), kReference);
}

class Inspector {
 public:
  explicit Inspector(const std::string& text) : text_(text) {}

  // The text as written, for the raw reading leaves references unresolved and `<` as it stands.
  std::optional<Malformation> inspect(const pugi::xml_node& node) const {
    for (const auto& attribute : node.attributes()) {
      const std::string_view value = attribute.value();
      const std::string name = attribute.name();
      if (const size_t at = value.find('<'); at != std::string_view::npos) {
        return Malformation{offsetOf(value, node, at),
                            "a bare < in " + name + "=\"...\": write &lt;, or turn the comparison"};
      }
      if (auto bad = strayAmpersand(value, node, name + "=\"...\"")) return bad;
    }
    for (const auto& child : node.children()) {
      if (child.type() == pugi::node_pcdata) {
        if (auto bad = strayAmpersand(child.value(), child, "the text")) return bad;
      } else if (child.type() == pugi::node_element) {
        if (auto bad = inspect(child)) return bad;
      }
    }
    return std::nullopt;
  }

 private:
  std::optional<Malformation> strayAmpersand(std::string_view value, const pugi::xml_node& node,
                                             const std::string& where) const {
    for (size_t at = value.find('&'); at != std::string_view::npos; at = value.find('&', at + 1)) {
      if (!beginsReference(value.substr(at))) {
        return Malformation{offsetOf(value, node, at), "a bare & in " + where + ": write &amp;"};
      }
    }
    return std::nullopt;
  }

  // A value read in place lies inside the text; an empty one may not, and then its node counts.
  std::ptrdiff_t offsetOf(std::string_view value, const pugi::xml_node& node, size_t at) const {
    const std::ptrdiff_t start = value.data() - text_.data();
    return start >= 0 && start < std::ssize(text_) ? start + static_cast<std::ptrdiff_t>(at)
                                                   : node.offset_debug();
  }

  const std::string& text_;
};

}  // namespace

std::optional<Malformation> firstMalformation(std::string text) {
  pugi::xml_document document;
  // Read in place and as written: no references resolved, no line ends or spaces changed.
  constexpr unsigned kAsWritten = pugi::parse_cdata;
  const auto parsed =
      document.load_buffer_inplace(text.data(), text.size(), kAsWritten, pugi::encoding_utf8);
  if (!parsed) return Malformation{parsed.offset, parsed.description()};
  const Inspector inspector(text);
  int roots = 0;
  for (const auto& child : document.children()) {
    if (child.type() != pugi::node_element) continue;
    if (++roots > 1) return Malformation{child.offset_debug(), "a second outermost element"};
    if (auto bad = inspector.inspect(child)) return bad;
  }
  return std::nullopt;
}

}  // namespace latchkey::pack
