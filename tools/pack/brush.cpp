/*
 * Splits a motionless drawing into pieces that can each be painted alone. A Brush gathers what the
 * enclosing groups would have supplied, and collect carries it down the tree. There, elements
 * outside the crop are dropped, plain groups are entered through inside when they hold something
 * costly or are partly hidden, and the rest is wrapped in a group with the brush's style and
 * transform. Pieces come out in document order.
 */
#include "tools/pack/brush.h"

#include <algorithm>

#include "tools/pack/words.h"

namespace latchkey::pack {
namespace {

// The renderer gives such an element a surface as large as the whole picture.
bool paintsApart(const Element& element) {
  return element.has("filter") || element.has("mask") || element.has("opacity");
}

bool isCostly(const Element& element) {
  return paintsApart(element) || std::ranges::any_of(element.children, isCostly);
}

bool isInherited(const std::string& key) {
  return key.starts_with("fill") || key.starts_with("stroke") || key.starts_with("font") ||
         key == "color" || key == "letter-spacing" || key == "paint-order";
}

void collect(const Brush& brush, const Element& element, std::vector<Piece>& pieces) {
  const Affine toClip = brush.toClip * transformOf(element);
  const Rect bounds = toClip(extentOf(element, brush.pen, Effects::counted));
  if (!bounds.overlaps(brush.crop)) return;
  const bool costly = isCostly(element);
  // Growing the crop by one lets a group overhang it by up to a unit without being split.
  const bool partlyHidden = brush.crop.grown(1).intersected(bounds) != bounds;
  if (element.tag == "g" && !paintsApart(element) && (costly || partlyHidden)) {
    const Brush inner = brush.inside(element);
    for (const Element& child : element.children) collect(inner, child, pieces);
    return;
  }

  Element wrapped = brush.style;
  wrapped.attributes["transform"] = toSvg(brush.toClip);
  wrapped.children = {element};
  // The hypot is the scale along x, so a reach of 3 under a scale of 2 becomes 6.
  Piece piece{toSvg(wrapped), bounds.grown(1), reachOf(element) * std::hypot(toClip.a, toClip.b),
              costly || wrapped.has("opacity"), element.where};
  // The outer group sets the units that the clip-path was written in, and the inner one undoes
  // them for the piece. Nested clips intersect, so their order does not matter.
  for (const auto& [clip, units] : brush.clips) {
    piece.svg = "<g transform=\"" + toSvg(units) + "\" clip-path=\"" + clip + "\"><g transform=\"" +
                toSvg(units.inverse().value_or(Affine{})) + "\">" + piece.svg + "</g></g>";
  }
  if (element.tag == "label") {
    piece.label = element;
    piece.toClip = toClip;
  }
  pieces.push_back(std::move(piece));
}

}  // namespace

Brush Brush::inside(const Element& group) const {
  if (group.has("filter") || group.has("mask")) {
    group.fail("a filter, shadow or mask cannot span labels, or parts that are named or move");
  }
  Brush inner = *this;
  inner.toClip = toClip * transformOf(group);
  inner.pen = pen.on(group);
  for (const auto& [key, value] : group.attributes) {
    if (isInherited(key)) inner.style.attributes[key] = value;
  }
  // Opacity multiplies where other styles replace: 0.5 inside 0.5 gives 0.25.
  if (group.has("opacity")) {
    inner.style.attributes["opacity"] =
        formatReal(style.real("opacity", 1) * group.real("opacity"));
  }
  if (group.has("clip-path")) inner.clips.emplace_back(group.get("clip-path"), inner.toClip);
  if (group.has("clip")) {
    const Rect cut = blaming(group, [&] { return pathExtent(group.get("clip")); });
    inner.crop = crop.intersected(inner.toClip(cut).grown(1));
  }
  return inner;
}

Brush Brush::shifted(Point by) const {
  Brush moved = *this;
  // The translation stands on the left, so it acts last, in the clip's units.
  moved.toClip = Affine::translation(by) * toClip;
  moved.crop = crop.moved(by);
  for (auto& [clip, units] : moved.clips) units = Affine::translation(by) * units;
  return moved;
}

std::vector<Piece> Brush::piecesOf(const Element& element) const {
  std::vector<Piece> pieces;
  blaming(element, [&] { collect(*this, element, pieces); });
  return pieces;
}

}  // namespace latchkey::pack
