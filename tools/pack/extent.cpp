/*
 * Estimates the box that an element paints in, without rendering it. extentOf walks the tree with
 * the pen that each element inherits: shapeExtent measures the element's own shape, strokes widen
 * it, the children's boxes are added through their transforms, then effects widen the whole and a
 * clip cuts it. The result is in the element's own units, so the caller still has to apply the
 * element's transform. Path data, and shapes rewritten as paths, go through PathReader.
 */
#include "tools/pack/extent.h"

#include <cctype>
#include <charconv>
#include <limits>

#include "tools/pack/words.h"

namespace latchkey::pack {
namespace {

Affine transformStep(const std::string& kind, const std::vector<double>& n) {
  // A missing second number means 0 for translate but a copy of the first for scale: translate(5)
  // moves by (5, 0), scale(2) doubles both ways.
  const double second = n.size() > 1 ? n[1] : 0;
  if (kind == "translate") return Affine::translation({n[0], second});
  if (kind == "scale") return Affine::scaling(n[0], n.size() > 1 ? n[1] : n[0]);
  if (kind == "skewX") return {1, 0, std::tan(radians(n[0])), 1, 0, 0};
  if (kind == "skewY") return {1, std::tan(radians(n[0])), 0, 1, 0, 0};
  if (kind == "matrix" && n.size() == 6) return {n[0], n[1], n[2], n[3], n[4], n[5]};
  if (kind != "rotate") throw std::invalid_argument("there is no transform " + kind);
  const Point about{second, n.size() > 2 ? n[2] : 0};
  // The rightmost step acts first: the centre moves to the origin, the turn is made, and the
  // centre moves back. rotate(90 10 0) thus leaves (10, 0) in place.
  return Affine::translation(about) * Affine::rotation(n[0]) * Affine::translation(about * -1);
}

// Follows path data and keeps the box round its points and control points.
class PathReader {
 public:
  explicit PathReader(std::string_view data) : rest_(data) {}

  Rect extent() {
    char command = 0;
    while (skipSeparators()) {
      if (std::isalpha(static_cast<unsigned char>(rest_.front())) != 0) {
        command = rest_.front();
        // Without a new letter the last command repeats, so "L1 1 2 2" draws two lines. After a z
        // there is nothing to repeat, and a number is a fault.
        rest_.remove_prefix(1);
      } else if (command == 'z' || command == 'Z') {
        fail();
      }
      segment(command);
      // Further pairs after a move are lines. Were they read as moves, each would reset start_,
      // and z would return to the wrong point.
      if (command == 'm') command = 'l';
      if (command == 'M') command = 'L';
    }
    // Low still above high means that no point was read. The small margin gives a flat line a box
    // with some height.
    return low_.x > high_.x ? Rect{} : Rect::between(low_, high_).grown(0.01);
  }

 private:
  void segment(char command) {
    // Lower-case commands count from the pen as it was before the segment, so all points of one
    // curve share this base.
    const Point base = std::islower(static_cast<unsigned char>(command)) != 0 ? pen_ : Point{};
    // With the pen at (10, 0) and the last control point at (8, 3), this is (12, -3). Lines leave
    // control_ on the pen, so the mirrored point is then the pen itself.
    const Point mirrored = pen_ * 2 - control_;
    // The braces fix the order of the two reads, x before y; a call's arguments would not.
    const auto point = [&] { return include(base + Point{real(), real()}); };
    switch (std::tolower(static_cast<unsigned char>(command))) {
      case 'm':
        control_ = start_ = pen_ = point();
        break;
      case 'l':
        control_ = pen_ = point();
        break;
      case 'h':
        control_ = pen_ = include({base.x + real(), pen_.y});
        break;
      case 'v':
        control_ = pen_ = include({pen_.x, base.y + real()});
        break;
      case 'z':
        control_ = pen_ = start_;
        break;
      case 't':
        control_ = include(mirrored);
        pen_ = point();
        break;
      case 'c':
      case 's':
        // The first control point only widens the box. The numbers that remain, a control point
        // and an end, are read as for q. A curve stays within the hull of its control points, so
        // their box holds it.
        command == 'c' || command == 'C' ? point() : include(mirrored);
        [[fallthrough]];
      case 'q':
        control_ = point();
        pen_ = point();
        break;
      case 'a':
        arc(base);
        break;
      default:
        fail();
    }
  }

  // Samples the arc, found on the unit circle that its ellipse maps to.
  void arc(Point base) {
    // The lower limit keeps the ellipse invertible when a radius is 0.
    const Point radii{std::max(std::abs(real()), 1e-3), std::max(std::abs(real()), 1e-3)};
    const Affine ellipse = Affine::rotation(real()) * Affine::scaling(radii.x, radii.y);
    const bool large = real() != 0;
    const double turn = real() != 0 ? 1 : -1;
    const Point end = include(base + Point{real(), real()});
    const Affine toCircle = ellipse.inverse().value_or(Affine{});
    const Point from = toCircle(pen_);
    const Point half = (toCircle(end) - from) * 0.5;
    // The limit avoids a division by zero when the arc ends where it began.
    const double length = std::max(std::hypot(half.x, half.y), 1e-9);
    const double radius = std::max(length, 1.0);
    // On the unit circle, radii of 5 and ends 6 apart give a half length of 0.6 and so a rise of
    // 0.8 to the centre. Ends too far apart for the radii enlarge the circle until the rise is 0.
    const double rise = std::sqrt(radius * radius - length * length) * (large ? -turn : turn);
    const Point centre = from + half + Point{-half.y, half.x} * (rise / length);
    const double small = 2 * std::asin(length / radius) / radians(1);
    constexpr int kSamples = 48;
    for (int i = 1; i < kSamples; ++i) {
      const Affine round = Affine::rotation(turn * (large ? 360 - small : small) * i / kSamples);
      // Steps are at most 7.5 degrees, between which an arc bulges about 0.2 percent beyond the
      // samples; the factor allows for that.
      include(ellipse(centre + round(from - centre) * 1.005));
    }
    control_ = pen_ = end;
  }

  Point include(Point p) {
    low_ = {std::min(low_.x, p.x), std::min(low_.y, p.y)};
    high_ = {std::max(high_.x, p.x), std::max(high_.y, p.y)};
    return p;
  }

  bool skipSeparators() {
    // A plus counts as a separator because from_chars does not accept one before a number.
    rest_.remove_prefix(std::min(rest_.find_first_not_of(" ,+\t\r\n"), rest_.size()));
    return !rest_.empty();
  }

  double real() {
    skipSeparators();
    double value = 0;
    const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
    if (error != std::errc()) fail();
    // Reading stops where the number does, so "1-2" gives 1 and then -2 without a separator.
    rest_.remove_prefix(static_cast<size_t>(end - rest_.data()));
    return value;
  }

  [[noreturn]] void fail() const {
    throw std::invalid_argument("the path is broken at \"" + std::string(rest_.substr(0, 24)) +
                                "\"");
  }

  static constexpr double kFar = std::numeric_limits<double>::max();

  std::string_view rest_;
  Point pen_, start_, control_;
  Point low_{kFar, kFar};
  Point high_{-kFar, -kFar};
};

Rect shapeExtent(const Element& e, const Pen& pen) {
  if (e.tag == "path") return pathExtent(e.get("d"));
  if (e.tag == "polygon" || e.tag == "polyline") return pathExtent("M" + e.get("points"));
  if (e.tag == "rect") return {e.real("x"), e.real("y"), e.real("width"), e.real("height")};
  if (e.tag == "circle" || e.tag == "ellipse") {
    const Point centre{e.real("cx"), e.real("cy")};
    const Point radii{e.real("rx", e.real("r")), e.real("ry", e.real("r"))};
    return Rect::between(centre - radii, centre + radii);
  }
  if (e.tag == "line") {
    return pathExtent("M" + e.get("x1", "0") + " " + e.get("y1", "0") + " " + e.get("x2", "0") +
                      " " + e.get("y2", "0"));
  }
  // Each byte is taken as one font size wide. Three letters at size 20 make 60, so centred on x =
  // 100 they span 70 to 130 before the margin.
  if (e.tag == "text") {
    // Text is centred on its x unless it says otherwise.
    const double width =
        static_cast<double>(e.text.size()) * (pen.fontSize + e.real("letter-spacing"));
    const std::string anchor = e.get("text-anchor");
    const double before = anchor == "start" ? 0 : anchor == "end" ? width : width / 2;
    return Rect{e.real("x") - before, e.real("y") - pen.fontSize, width, pen.fontSize * 1.3}.grown(
        1);
  }
  return e.tag == "label" ? boxOf(e) : Rect{};
}

}  // namespace

Affine transformOf(const Element& element) {
  return blaming(element, [&] {
    Affine all;
    for (const std::string& step : split(element.get("transform"), ")")) {
      const auto parts = split(step, "(");
      if (parts.size() != 2) throw std::invalid_argument("the transform is broken at " + step);
      // Steps multiply from left to right, so the last one written acts first on a point, as in
      // SVG.
      all = all * transformStep(parts[0], realsOf(parts[1], 1, 6));
    }
    return all;
  });
}

std::string toSvg(const Affine& transform) {
  std::string text = "matrix(";
  for (const double n : {transform.a, transform.b, transform.c, transform.d, transform.tx}) {
    text += formatReal(n) + " ";
  }
  return text + formatReal(transform.ty) + ")";
}

std::string toSvgPath(const Rect& rect) {
  return "M" + formatReal(rect.x) + " " + formatReal(rect.y) + "H" + formatReal(rect.right()) +
         "V" + formatReal(rect.bottom()) + "H" + formatReal(rect.x) + "z";
}

Rect boxOf(const Element& element, std::string_view key) {
  const auto n = blaming(element, [&] { return realsOf(element.get(key), 4, 4); });
  return {n[0], n[1], n[2], n[3]};
}

Pen Pen::on(const Element& element) const {
  return {element.real("stroke-width", strokeWidth), element.real("font-size", fontSize),
          element.has("stroke") ? element.get("stroke") != "none" : strokes};
}

Rect extentOf(const Element& element, Pen inherited, Effects effects) {
  // When effects are ignored, a blurred element is left out altogether, with its children.
  if (effects == Effects::ignored && element.has("blur")) return {};
  const Pen pen = inherited.on(element);
  Rect all = blaming(element, [&] { return shapeExtent(element, pen); });
  // A stroke reaches half its width to each side; the full width leaves room for corners.
  if (pen.strokes && !all.empty()) all = all.grown(pen.strokeWidth);
  for (const Element& child : element.children) {
    all = all.united(transformOf(child)(extentOf(child, pen, effects)));
  }
  // The reach is added after the children because the effect covers the group as a whole. The clip
  // comes last and so cuts the effect too, though only by the box round its path.
  if (effects == Effects::counted && !all.empty()) all = all.grown(reachOf(element));
  if (element.has("clip")) {
    all = all.intersected(blaming(element, [&] { return pathExtent(element.get("clip")); }));
  }
  return all;
}

Rect pathExtent(std::string_view data) { return PathReader(data).extent(); }

double reachOf(const Element& element) {
  double reach = 3 * element.real("blur");
  if (element.has("shadow")) {
    const auto n = blaming(element, [&] { return realsOf(element.get("shadow"), 3, 4); });
    // A shadow of "2 -4 1" reaches 4 + 3 * 1 = 7, and a blur of 2 adds 6. The larger offset serves
    // for all sides.
    reach += std::max(std::abs(n[0]), std::abs(n[1])) + 3 * n[2];
  }
  return reach;
}

}  // namespace latchkey::pack
