/*
 * Rewrites the short attributes of drawing elements into plain SVG and keeps the definitions these
 * refer to. spellOut() changes one element in place; the gradients, filters and clip paths it
 * makes go through Resources::intern(), which names them by their content. Later neededBy()
 * gathers the definitions that a piece of SVG uses, including those used by other definitions.
 */
#include "tools/pack/shorthand.h"

#include <glib.h>

#include <memory>

#include "tools/pack/extent.h"
#include "tools/pack/words.h"

namespace latchkey::pack {
namespace {

// Attributes are set for as many numbers as are given: box="1 2 30 40" on a rect sets x, y, width
// and height and leaves rx alone, while a fifth number sets rx.
void spread(Element& element, std::string_view from, size_t fewest,
            std::initializer_list<const char*> keys) {
  if (!element.has(from)) return;
  const auto* key = keys.begin();
  for (const double value : realsOf(element.take(from), fewest, keys.size())) {
    element.attributes[*key++] = formatReal(value);
  }
}

// at="x y [scale [degrees]]"
void spellOutPlace(Element& element) {
  if (!element.has("at")) return;
  auto n = realsOf(element.take("at"), 2, 4);
  // The missing scale is 1 and the missing angle 0, the value resize() fills in: "10 20" becomes
  // 10, 20, 1, 0.
  if (n.size() < 3) n.push_back(1);
  n.resize(4);
  const Affine place =
      Affine::translation({n[0], n[1]}) * Affine::rotation(n[3]) * Affine::scaling(n[2], n[2]);
  // The place is written before the element's own transform, so the own one acts on the shape
  // first and the place then scales, turns and moves the result.
  element.attributes["transform"] = toSvg(place) + element.get("transform");
}

// down(#123 .4:#456 #789), and likewise across, slant and radial.
std::string spellOutPaint(const std::string& paint, Resources& resources) {
  // A plain colour has no brackets and comes back unchanged, as does url(...), whose first part
  // names no gradient here.
  const auto parts = split(paint, "()");
  Element gradient{.tag = "linearGradient"};
  if (parts.size() != 2) return paint;
  // Gradient coordinates are fractions of the painted shape's box. "across" sets none, since SVG's
  // default runs from left to right.
  if (parts[0] == "down") {
    gradient.attributes = {{"x2", "0"}, {"y2", "1"}};
  } else if (parts[0] == "slant") {
    gradient.attributes = {{"x2", ".7"}, {"y2", "1"}};
  } else if (parts[0] == "radial") {
    gradient.tag = "radialGradient";
  } else if (parts[0] == "ball") {
    gradient = {.tag = "radialGradient", .attributes = {{"cx", ".36"}, {"cy", ".3"}, {"r", ".75"}}};
  } else if (parts[0] != "across") {
    return paint;
  }
  const auto stops = wordsOf(parts[1]);
  for (const std::string& stop : stops) {
    const auto fields = split(stop, ":");
    if (fields.empty() || stops.size() < 2) throw std::invalid_argument(paint + " is no gradient");
    // A stop without an offset is placed by its position among all stops: three stops fall at 0,
    // .5 and 1, whatever offsets the others give. The check above has already ruled out a single
    // stop, which would divide by zero.
    const double even =
        static_cast<double>(gradient.children.size()) / static_cast<double>(stops.size() - 1);
    gradient.children.push_back(
        {.tag = "stop",
         .attributes = {{"offset", fields.size() > 1 ? fields[0] : formatReal(even)},
                        {"stop-color", fields.back()}}});
  }
  return resources.intern(std::move(gradient));
}

// The effect's filter goes on a group round the element, which may have a filter of its own.
void spellOutEffect(Element& element, Resources& resources) {
  Element group{.tag = "g", .where = element.where};
  // Transform and opacity move to the group with the effect, so the filter works in the element's
  // own coordinates and the fading comes after it: a shadow fades together with its shape.
  for (const char* key : {"blur", "shadow", "transform", "opacity"}) {
    if (element.has(key)) group.attributes[key] = element.take(key);
  }
  group.children.push_back(std::move(element));
  // The pen is not known here, so there is room for a broad stroke.
  const Rect region = extentOf(group, {}, Effects::counted).grown(8);
  Element filter{.tag = "filter",
                 .attributes = {{"filterUnits", "userSpaceOnUse"},
                                {"x", formatReal(region.x)},
                                {"y", formatReal(region.y)},
                                {"width", formatReal(region.width)},
                                {"height", formatReal(region.height)}}};
  // If both effects are given, the blur is the one made.
  if (group.has("blur")) {
    filter.children = {{"feGaussianBlur", {{"stdDeviation", group.get("blur")}}}};
  } else {
    // shadow="dx dy blur [darkness]"
    auto n = wordsOf(group.get("shadow"));
    // The default darkness lands in n[3] when three values are given; after a fourth value it is a
    // fifth word that nothing reads.
    n.emplace_back(".55");
    // The shape's alpha is blurred and moved, the matrix blackens it and multiplies its alpha by
    // the darkness, and the blend puts the untouched shape on top.
    filter.children = {
        {"feGaussianBlur", {{"in", "SourceAlpha"}, {"stdDeviation", n[2]}}},
        {"feOffset", {{"dx", n[0]}, {"dy", n[1]}}},
        {"feColorMatrix", {{"values", "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 " + n[3] + " 0"}}},
        {"feBlend", {{"in", "SourceGraphic"}}}};
  }
  group.attributes["filter"] = resources.intern(std::move(filter));
  element = std::move(group);
}

}  // namespace

void Resources::add(const Element& resource) {
  if (!resource.has("id")) resource.fail("<" + resource.tag + "> needs an id");
  // A later resource with the same id replaces the earlier one.
  byId_[resource.get("id")] = toSvg(resource);
}

std::string Resources::intern(Element resource) {
  // The digest is taken before the id is set, so equal content gets the same id and is stored
  // once. The leading letter is needed because an XML id may not start with a digit.
  const std::string id = "r" + digestOf(toSvg(resource)).substr(0, 14);
  resource.attributes["id"] = id;
  add(resource);
  return "url(#" + id + ")";
}

std::string Resources::neededBy(const std::string& svg) const {
  // Keyed by id, so a definition is written once however often it is used, and the order does not
  // depend on where the references stand.
  std::map<std::string, std::string> needed;
  collect(svg, needed);
  std::string all;
  for (const auto& [id, definition] : needed) all += definition;
  return all;
}

void Resources::collect(const std::string& svg, std::map<std::string, std::string>& needed) const {
  for (const std::string_view opener : {"url(#", "href=\"#"}) {
    for (size_t at = svg.find(opener); at != std::string::npos; at = svg.find(opener, at)) {
      at += opener.size();
      const std::string id = svg.substr(at, svg.find_first_of(")\"", at) - at);
      const auto found = byId_.find(id);
      if (found == byId_.end()) throw std::invalid_argument("nothing has the id " + id);
      // A definition is followed just the first time it is met, which spares repeated work and
      // ends the recursion even if definitions refer to each other in a circle.
      if (needed.insert(*found).second) collect(found->second, needed);
    }
  }
}

void spellOut(Element& element, Resources& resources) {
  spellOutPlace(element);
  if (element.tag == "rect") spread(element, "box", 4, {"x", "y", "width", "height", "rx"});
  if (element.tag == "circle") spread(element, "c", 3, {"cx", "cy", "r"});
  if (element.tag == "ellipse") spread(element, "c", 4, {"cx", "cy", "rx", "ry"});
  for (const char* key : {"fill", "stroke", "filter", "mask", "clip-path"}) {
    if (!element.has(key)) continue;
    std::string& value = element.attributes[key];
    // "@wood" refers to the resource with the id wood; other values are tried as a gradient.
    value =
        value.starts_with('@') ? "url(#" + value.substr(1) + ")" : spellOutPaint(value, resources);
  }
  // The clip goes on before the effect wraps the element in a group. The filter thus sees the
  // clipped shape, and its shadow or blur may reach past the clip. The effect comes last because
  // it puts the group in the element's place.
  if (element.has("clip")) clipTo(element, element.get("clip"), resources);
  if (element.has("blur") || element.has("shadow")) spellOutEffect(element, resources);
}

void clipTo(Element& element, const std::string& path, Resources& resources) {
  element.attributes["clip"] = path;
  // With the even-odd rule an outline inside another cuts a hole. The path also stays in "clip" in
  // its short form.
  element.attributes["clip-path"] = resources.intern(
      {.tag = "clipPath", .children = {{"path", {{"d", path}, {"clip-rule", "evenodd"}}}}});
}

std::string digestOf(const std::string& bytes) {
  // GLib allocates the hexadecimal text and the caller must free it, which the pointer does after
  // the copy into the returned string.
  const std::unique_ptr<char, void (*)(void*)> digest(
      g_compute_checksum_for_string(G_CHECKSUM_SHA256, bytes.data(),
                                    static_cast<gssize>(bytes.size())),
      g_free);
  return digest.get();
}

}  // namespace latchkey::pack
