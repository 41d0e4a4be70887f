/*
 * Draws bitmaps and plain colours onto a bitmap through an affine map, using pixman. Both blend
 * functions find the rectangle of target pixels that can change, open a view of that area, clip it
 * to `part`, and composite in coordinates that start at the area's corner. bitmapReach and
 * colourReach give that rectangle without drawing. The clip has to lie within the target, because
 * the area cut to it is used to address pixels directly.
 */
#include "platform/raster/compositor.h"

#include <pixman.h>

#include <array>
#include <cmath>

#include "platform/owned.h"

namespace latchkey::platform {
namespace {

using Image = Owned<pixman_image_t, pixman_image_unref>;

// Pixman counts in 16.16 fixed point.
constexpr double kFixedLimit = 30000;

// 16.16 holds values below 32768, so the limit leaves a margin; NaN fails the comparison too.
bool fitsFixed(std::initializer_list<double> numbers) {
  return std::all_of(numbers.begin(), numbers.end(),
                     [](double number) { return std::abs(number) < kFixedLimit; });
}

pixman_fixed_t fixed(double number) {
  return static_cast<pixman_fixed_t>(std::lround(number * pixman_fixed_1));
}

bool nearly(double a, double b) { return std::abs(a - b) < 1e-4; }
bool upright(const Affine& map) { return nearly(map.b, 0) && nearly(map.c, 0); }
// Halves go up on both sides of zero, 1.5 to 2 and -1.5 to -1, whereas std::round would give -2.
double nearestWhole(double number) { return std::floor(number + 0.5); }

// Rounds the edges rather than the size, so boxes that meet at 10.4 both get the edge 10, with no
// gap or overlap. One from 10.1 to 10.4 becomes empty.
Rect snapped(const Rect& r) {
  return Rect::between({nearestWhole(r.x), nearestWhole(r.y)},
                       {nearestWhole(r.right()), nearestWhole(r.bottom())});
}

// A view of the part `area` of the bitmap, which is a whole number of pixels and inside it.
Image view(const Bitmap& bitmap, const Rect& area) {
  const std::uint32_t* corner =
      &bitmap.pixels()[static_cast<std::size_t>(area.y * bitmap.width() + area.x)];
  // The stride stays that of the whole bitmap, so each row steps over what lies beside the area.
  // For an opaque bitmap the x8 format makes pixman ignore the top byte and take alpha as full.
  return Image(pixman_image_create_bits(bitmap.opaque() ? PIXMAN_x8r8g8b8 : PIXMAN_a8r8g8b8,
                                        static_cast<int>(area.width), static_cast<int>(area.height),
                                        const_cast<std::uint32_t*>(corner), bitmap.rowBytes()));
}

// Keeps what is drawn on `view`, which shows `area` of its bitmap, to `part` of that bitmap.
void limit(const Image& view, const Rect& area, const Rect& part) {
  const Rect kept = part.intersected(area);
  pixman_region32_t region;
  pixman_region32_init_rect(&region, static_cast<int>(kept.x - area.x),
                            static_cast<int>(kept.y - area.y), static_cast<unsigned>(kept.width),
                            static_cast<unsigned>(kept.height));
  // Pixman copies the region, so it can be released at once.
  pixman_image_set_clip_region32(view.get(), &region);
  pixman_region32_fini(&region);
}

Rect bounds(const Bitmap& bitmap) { return {0, 0, 1.0 * bitmap.width(), 1.0 * bitmap.height()}; }

Image solid(std::uint32_t colour, Paint paint) {
  const auto level = [&](double share) {
    // Opacity scales the colour channels as well as alpha, since pixman expects premultiplied
    // colours: a channel of 0xFF at opacity 0.5 gives 32767.
    return static_cast<std::uint16_t>(0xFFFF * std::min(1.0, std::max(0.0, share * paint.opacity)));
  };
  const auto channel = [&](int shift) {
    return level((colour >> shift & 0xFF) / 255.0 * std::min(1.0, paint.brightness));
  };
  const pixman_color_t fill{channel(16), channel(8), channel(0), level(1)};
  return Image(pixman_image_create_solid_fill(&fill));
}

// Covers all of `target`.
void composite(pixman_op_t operation, const Image& source, double opacity, const Image& target) {
  const Image mask = opacity < 1 ? solid(0, {opacity}) : nullptr;
  pixman_image_composite32(operation, source.get(), mask.get(), target.get(), 0, 0, 0, 0, 0, 0,
                           pixman_image_get_width(target.get()),
                           pixman_image_get_height(target.get()));
}

// Anti-aliased, as two triangles that share one mask.
void blendQuadrilateral(const Image& colour, const std::array<Point, 4>& corners,
                        const Image& target) {
  // The corners must follow the outline, as the triangles 0-1-2 and 0-2-3 meet on the diagonal. If
  // one is out of range, nothing is drawn.
  std::array<pixman_point_fixed_t, 4> points{};
  for (std::size_t i = 0; i < corners.size(); ++i) {
    if (!fitsFixed({corners[i].x, corners[i].y})) return;
    points[i] = {fixed(corners[i].x), fixed(corners[i].y)};
  }
  const std::array<pixman_triangle_t, 2> halves{
      {{points[0], points[1], points[2]}, {points[0], points[2], points[3]}}};
  pixman_composite_triangles(PIXMAN_OP_OVER, colour.get(), target.get(), PIXMAN_a8, 0, 0, 0, 0,
                             halves.size(), halves.data());
}

bool isUnscaled(const Affine& toTarget) {
  return upright(toTarget) && nearly(toTarget.a, 1) && nearly(toTarget.d, 1);
}

// An unscaled upright source lands on whole pixels.
Affine placed(const Affine& toTarget) {
  return isUnscaled(toTarget)
             ? Affine::translation({nearestWhole(toTarget.tx), nearestWhole(toTarget.ty)})
             : toTarget;
}

}  // namespace

Rect bitmapReach(const Bitmap& source, const Affine& toTarget, const Rect& clip) {
  if (source.empty()) return {};
  const Affine map = placed(toTarget);
  // An upright picture has hard edges, so that neighbours meet without a seam. A turned one fades
  // out over a pixel, so that its edges show no steps.
  const Rect reach = upright(map) ? map(bounds(source)) : map(bounds(source).grown(1));
  return snapped(reach).intersected(snapped(clip));
}

Rect colourReach(const Rect& box, const Affine& toTarget, const Rect& clip) {
  // The margin is added after mapping, since anti-aliasing spreads over target pixels. bitmapReach
  // adds it before, because bilinear filtering fades over source pixels.
  const Rect reach = upright(toTarget) ? toTarget(box) : toTarget(box).grown(1);
  return snapped(reach).intersected(snapped(clip));
}

void blendBitmap(Bitmap& target, const Rect& clip, const Bitmap& source, const Affine& toTarget,
                 Paint paint, const Rect& part) {
  if (source.empty()) return;
  const bool unscaled = isUnscaled(toTarget);
  const Affine map = placed(toTarget);
  const Rect area = bitmapReach(source, toTarget, clip);
  const auto inverse = map.inverse();
  if (area.empty() || part.intersected(area).empty() || !inverse) return;

  // Pixman asks where in the source each target pixel comes from, hence the inverse. An unscaled
  // picture at x 10 with an area starting at 15 gives back.tx 5: column 0 of the area shows source
  // column 5.
  const Affine back = *inverse * Affine::translation({area.x, area.y});
  if (!fitsFixed({back.a, back.b, back.c, back.d, back.tx, back.ty})) return;
  const pixman_transform_t transform{{{fixed(back.a), fixed(back.c), fixed(back.tx)},
                                      {fixed(back.b), fixed(back.d), fixed(back.ty)},
                                      {0, 0, pixman_fixed_1}}};
  // When unscaled, the view itself starts at the right source pixel, so neither transform nor
  // filter is needed.
  const Image from =
      view(source, unscaled ? back(Rect{0, 0, area.width, area.height}) : bounds(source));
  if (!unscaled) {
    pixman_image_set_transform(from.get(), &transform);
    pixman_image_set_filter(from.get(), PIXMAN_FILTER_BILINEAR, nullptr, 0);
    // Padding repeats the border pixels, so an upright picture stays solid up to its edge. Without
    // repeat, samples beyond the edge are transparent, which makes a turned one fade.
    pixman_image_set_repeat(from.get(), upright(map) ? PIXMAN_REPEAT_PAD : PIXMAN_REPEAT_NONE);
  }

  const Image to = view(target, area);
  // The sampling depends on `area` and not on `part`, so redrawing a part under the same clip
  // samples the source at the same places.
  limit(to, area, part);
  // At opacity 1 and brightness 0.5, an opaque 200 over 100 leaves 0 after the first step and 100
  // after the second.
  if (paint.brightness < 1) {
    // Cut the picture's shape out of what lies below, then add its dimmed colours.
    composite(PIXMAN_OP_OUT_REVERSE, from, paint.opacity, to);
    composite(PIXMAN_OP_ADD, from, paint.opacity * paint.brightness, to);
  } else {
    composite(PIXMAN_OP_OVER, from, paint.opacity, to);
  }
}

void blendColour(Bitmap& target, const Rect& clip, std::uint32_t colour, const Rect& box,
                 const Affine& toTarget, Paint paint, const Rect& part) {
  const Rect area = colourReach(box, toTarget, clip);
  if (area.empty() || part.intersected(area).empty()) return;
  const Image to = view(target, area);
  limit(to, area, part);
  // An upright box fills the whole area with hard edges, so no shape is needed. Brightness is
  // already in the solid colour, so one OVER is enough.
  if (upright(toTarget)) {
    composite(PIXMAN_OP_OVER, solid(colour, paint), 1, to);
    return;
  }
  // Takes the corners from target coordinates to those of the view.
  const Affine map = Affine::translation({-area.x, -area.y}) * toTarget;
  blendQuadrilateral(solid(colour, paint),
                     {map(Point{box.x, box.y}), map(Point{box.right(), box.y}),
                      map(Point{box.right(), box.bottom()}), map(Point{box.x, box.bottom()})},
                     to);
}

}  // namespace latchkey::platform
