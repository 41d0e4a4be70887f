/*
 * Reads an SVG file into a tree of Elements and writes such trees back as text. readDrawing parses
 * the file with pugixml, runs a second check over the same text, and lets convert copy the nodes
 * recursively. Lines turns byte offsets into a file and line, which each Element keeps so that a
 * later fault can name its place.
 */
#include "tools/pack/element.h"

#include <algorithm>
#include <array>
#include <pugixml.hpp>

#include "tools/pack/well_formed.h"
#include "tools/pack/words.h"

namespace latchkey::pack {
namespace {

class Lines {
 public:
  Lines(std::string file, const std::string& text) : file_(std::move(file)) {
    for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1)) {
      ends_.push_back(static_cast<std::ptrdiff_t>(at));
    }
  }

  Where at(std::ptrdiff_t offset) const {
    return file_ + ":" +
           std::to_string(std::ranges::lower_bound(ends_, offset) - ends_.begin() + 1);
  }

 private:
  std::string file_;
  std::vector<std::ptrdiff_t> ends_;
};

Element convert(const pugi::xml_node& node, const Lines& lines) {
  Element element{.tag = node.name(), .where = lines.at(node.offset_debug())};
  for (const auto& attribute : node.attributes()) {
    // emplace leaves an earlier value alone and reports the clash, so a repeated attribute is not
    // lost in silence.
    if (!element.attributes.emplace(attribute.name(), attribute.value()).second) {
      element.fail(std::string(attribute.name()) + " is given twice");
    }
  }
  for (const auto& child : node.children()) {
    if (child.type() == pugi::node_element) {
      element.children.push_back(convert(child, lines));
    } else {
      // Text between child elements is joined into one string, and toSvg writes it ahead of the
      // children.
      element.text += child.value();
    }
  }
  return element;
}

std::string escaped(std::string_view text) {
  std::string safe;
  for (const char c : text) {
    // One pass over the input keeps the ampersand of a new entity from being escaped again.
    safe += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '"' ? "&quot;" : std::string(1, c);
  }
  return safe;
}

}  // namespace

std::string Element::get(std::string_view key, std::string_view fallback) const {
  const auto found = attributes.find(key);
  return found == attributes.end() ? std::string(fallback) : found->second;
}

double Element::real(std::string_view key, double fallback) const {
  // The fallback serves only a missing attribute; one that is present but unreadable is an error.
  if (!has(key)) return fallback;
  const auto value = parseReal(trimmed(get(key)));
  if (!value) fail(std::string(key) + "=\"" + get(key) + "\" should be a plain number");
  return *value;
}

std::string Element::take(std::string_view key) {
  std::string value = get(key);
  attributes.erase(std::string(key));
  return value;
}

std::vector<Element> readDrawing(const std::filesystem::path& file) {
  const std::string text = readFile(file);
  const Lines lines(file.string(), text);
  pugi::xml_document document;
  const auto parsed = document.load_buffer(text.data(), text.size());
  if (!parsed) throw SourceError(lines.at(parsed.offset), parsed.description());
  if (const auto bad = firstMalformation(text))
    throw SourceError(lines.at(bad->offset), bad->cause);
  return convert(document.document_element(), lines).children;
}

std::string toSvg(const Element& element) {
  std::string svg = "<" + element.tag;
  for (const auto& [key, value] : element.attributes) {
    if (isStageAttribute(key) || key == "clue" || key == "clip") continue;
    svg.append(" ").append(key).append("=\"").append(escaped(value)).append("\"");
  }
  svg += ">" + escaped(element.text);
  for (const Element& child : element.children) svg += toSvg(child);
  return svg + "</" + element.tag + ">";
}

bool isStageAttribute(std::string_view key) {
  // The size must match the names: spare entries would be empty and match an empty key.
  constexpr std::array<std::string_view, 20> kKeys{
      "name",  "frames",  "faces",    "rest",    "labels",  "loop",   "on",
      "move",  "rattles", "pivot",    "when",    "window",  "hidden", "alpha",
      "unlit", "seen",    "language", "scenery", "opening", "reward"};
  return std::ranges::find(kKeys, key) != kKeys.end();
}

}  // namespace latchkey::pack
