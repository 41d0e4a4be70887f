/*
 * Value types for positions, boxes and affine maps. Y grows downwards, since a rectangle's bottom
 * is y plus height. Rectangles without area pass through intersected, united and the mapping of
 * Affine without special care by the caller. Maps are chained by multiplying them and undone by
 * inverse.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <optional>

namespace latchkey {

struct Point {
  double x = 0;
  double y = 0;

  friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
  friend Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
  friend bool operator==(Point, Point) = default;
};

// An upright rectangle. One without area is empty: it contains and overlaps nothing.
struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  // Corners in the wrong order give a negative size, which counts as empty; intersected relies on
  // this for rectangles that lie apart.
  static Rect between(Point low, Point high) {
    return {low.x, low.y, high.x - low.x, high.y - low.y};
  }

  double right() const { return x + width; }
  double bottom() const { return y + height; }
  Point centre() const { return {x + width / 2, y + height / 2}; }
  // Written as a negation so that a NaN size counts as empty too.
  bool empty() const { return !(width > 0 && height > 0); }
  // The right and bottom edges are outside, so two boxes that share an edge never both contain a
  // point on it.
  bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
  bool overlaps(const Rect& other) const { return !intersected(other).empty(); }

  Rect moved(Point by) const { return {x + by.x, y + by.y, width, height}; }
  Rect grown(double by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }
  Rect intersected(const Rect& other) const {
    const Rect both =
        between({std::max(x, other.x), std::max(y, other.y)},
                {std::min(right(), other.right()), std::min(bottom(), other.bottom())});
    // An empty result is given as the plain Rect{}, so such results compare equal and no negative
    // size gets out.
    return both.empty() ? Rect{} : both;
  }
  Rect united(const Rect& other) const {
    if (empty()) return other;
    if (other.empty()) return *this;
    return between({std::min(x, other.x), std::min(y, other.y)},
                   {std::max(right(), other.right()), std::max(bottom(), other.bottom())});
  }

  friend bool operator==(const Rect&, const Rect&) = default;
};

// Everything is laid out on this page, which is stretched to the window.
inline constexpr Rect kPage{0, 0, 800, 480};

// Pictures hold this many pixels per unit of the page.
inline constexpr int kPixelsPerUnit = 2;

inline double radians(double degrees) { return degrees * std::numbers::pi / 180; }

// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Affine {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Affine translation(Point by) { return {1, 0, 0, 1, by.x, by.y}; }
  static Affine scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
  // With y downwards, positive angles turn clockwise: 90 takes (1, 0) to (0, 1), up to rounding.
  static Affine rotation(double degrees) {
    const double sine = std::sin(radians(degrees));
    const double cosine = std::cos(radians(degrees));
    return {cosine, sine, -sine, cosine, 0, 0};
  }

  Point operator()(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

  friend bool operator==(const Affine&, const Affine&) = default;

  // The upright bounds of the mapped rectangle.
  Rect operator()(const Rect& r) const {
    if (r.empty()) return {};
    // A turn can make any corner the extreme one, so all four are mapped: 90 degrees take {0, 0,
    // 2, 1} to about {-1, 0, 1, 2}.
    Point low = (*this)(Point{r.x, r.y});
    Point high = low;
    for (const Point corner : {Point{r.right(), r.y}, {r.x, r.bottom()}, {r.right(), r.bottom()}}) {
      const Point p = (*this)(corner);
      low = {std::min(low.x, p.x), std::min(low.y, p.y)};
      high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    return Rect::between(low, high);
  }

  // `inner` is applied first.
  Affine operator*(const Affine& inner) const {
    // The offset of `inner` goes through this map too, so order matters: translation({10, 0}) *
    // scaling(2, 2) takes (3, 0) to (16, 0), the reverse product to (26, 0).
    const Point origin = (*this)(Point{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
  }

  // Nothing when the map flattens the plane.
  std::optional<Affine> inverse() const {
    const double det = a * d - b * c;
    if (std::abs(det) < 1e-12) return std::nullopt;
    // For {2, 0, 0, 4, 10, 20} det is 8 and the result is {0.5, 0, 0, 0.25, -5, -5}, which takes
    // (10, 20) back to (0, 0).
    return Affine{
        d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
  }
};

}  // namespace latchkey
