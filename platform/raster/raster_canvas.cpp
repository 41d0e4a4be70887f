/*
 * Records what is drawn as a list of blends and carries them out together when the frame is ended.
 * Draw calls skip what cannot show, get their bitmap through the cache and append a blend whose
 * transform and clip are already in frame pixels. Ending a cleared frame compares the list with
 * that of the frame on show, then clears and blends only the area where they differ. The frame's
 * pixels must therefore survive from one frame to the next, and the kept list must describe
 * exactly what they show.
 */
#include "platform/raster/raster_canvas.h"

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <thread>

#include "platform/raster/codecs.h"
#include "platform/raster/compositor.h"
#include "platform/raster/filters.h"

namespace latchkey::platform {
namespace {

constexpr Affine kPageToFrame{kPixelsPerUnit, 0, 0, kPixelsPerUnit, 0, 0};
// The limit also ends the loop in halvingsFor when the scale is zero, which doubling never raises.
constexpr int kMaxHalvings = 5;
constexpr int kMaxBlurRadius = 64;  // these three in pixels
constexpr int kMaxTextSize = 512;
constexpr int kMaxTextWidth = 4096;

// The nearest whole number from 1 to `most`, whatever `number` is.
int wholeUpTo(int most, double number) {
  // Clamped while still a double, so that a huge number cannot overflow. With 1.0 as the first
  // argument of std::max, a NaN comes out as 1.
  return static_cast<int>(std::lround(std::min<double>(most, std::max(1.0, number))));
}

// Lengths of the mapped unit steps, which turning or mirroring leaves as they are.
double scaleAcross(const Affine& map) { return std::hypot(map.a, map.b); }
double scaleDown(const Affine& map) { return std::hypot(map.c, map.d); }

// A bilinear filter skips pixels below half size, so a shrunken picture is drawn from a reduction.
int halvingsFor(const Picture& picture, const Rect& box, const Affine& toPage) {
  // The larger of the two scales decides, so that a picture squeezed one way is not reduced too
  // far the other way. A scale of 0.2 is doubled to 0.4 and 0.8, which makes two halvings.
  double scale = kPixelsPerUnit * std::max(scaleAcross(toPage) * box.width / picture.pixelWidth,
                                           scaleDown(toPage) * box.height / picture.pixelHeight);
  int halvings = 0;
  for (; scale <= 0.5 && halvings < kMaxHalvings; scale *= 2) ++halvings;
  return halvings;
}

// Pictures are decoded on several threads. Given a heap each, those threads would each keep the
// high-water mark of the decoders' buffers, as many times over as there are heaps; in one heap,
// what one decoder frees the next one takes.
void decodeInOneHeap() { mallopt(M_ARENA_MAX, 1); }

std::string variantName(std::string name, auto... numbers) {
  ((name += ' ' + std::to_string(numbers)), ...);
  return name;
}

}  // namespace

// hardware_concurrency may return 0 when the number is unknown; the clamp makes that one thread.
RasterCanvas::RasterCanvas(const std::filesystem::path& assetsFolder, std::size_t cacheBytes,
                           unsigned threads)
    : frame_(static_cast<int>(kPage.width) * kPixelsPerUnit,
             static_cast<int>(kPage.height) * kPixelsPerUnit, true),
      threads_(threads > 0 ? threads : std::clamp(std::thread::hardware_concurrency(), 1U, 8U)),
      cache_(cacheBytes),
      typeface_(assetsFolder / "NotoSans-Bold.ttf") {
  decodeInOneHeap();
  beginFrame();
}

// Drops blends that were never ended, but leaves the frame's pixels and the list of what they
// show, which endFrame compares against.
void RasterCanvas::beginFrame() {
  blends_.clear();
  cleared_ = true;
  clip_ = kPage;
  cache_.forgetOrphans();
}

// The reference is to the one frame that later frames draw over. Asking again without drawing does
// no work and leaves changed() as it was.
const Bitmap& RasterCanvas::frame() {
  endFrame();
  return frame_;
}

void RasterCanvas::endFrame() {
  // A cleared frame in which nothing was drawn still goes on, since it has to turn black.
  if (blends_.empty() && !cleared_) return;
  // After a cleared start the frame is drawn afresh where it differs from the one on show; what is
  // drawn without one goes over the frame as it stands.
  Rect area;
  if (cleared_) {
    // Has to come before the list is emptied, as it reads the old blends.
    area = changedSinceShown();
    shown_.clear();
  } else {
    // Here the old list is kept and added to, so that it still names everything that makes up the
    // frame.
    for (const Blend& blend : blends_) area = area.united(reach(blend));
  }
  blendOnFrame(area, cleared_);
  for (const Blend& blend : blends_) {
    // The reach is stored because the bitmap may be gone by the next comparison, when it could no
    // longer be worked out.
    shown_.push_back({blend.bitmap, blend.bitmap != nullptr, blend.colour, blend.box, blend.toFrame,
                      blend.paint, blend.clip, reach(blend)});
  }
  changed_ = area;
  blends_.clear();
  cleared_ = false;
}

bool RasterCanvas::Shown::operator==(const Blend& blend) const {
  // owner_before compares ownership, which works even after the bitmap has expired, when lock()
  // would only give null. isBitmap keeps an expired bitmap from passing for a colour.
  const bool sameBitmap = blend.bitmap ? isBitmap && !bitmap.owner_before(blend.bitmap) &&
                                             !blend.bitmap.owner_before(bitmap)
                                       : !isBitmap;
  return sameBitmap && colour == blend.colour && box == blend.box && toFrame == blend.toFrame &&
         paint == blend.paint && clip == blend.clip;
}

Rect RasterCanvas::reach(const Blend& blend) const {
  const Rect reach = blend.bitmap ? bitmapReach(*blend.bitmap, blend.toFrame, blend.clip)
                                  : colourReach(blend.box, blend.toFrame, blend.clip);
  return reach.intersected({0, 0, 1.0 * frame_.width(), 1.0 * frame_.height()});
}

Rect RasterCanvas::changedSinceShown() const {
  // Pixels that only the blends of an alike start and end reach come out as they are.
  std::size_t start = 0;
  // If A B C D is on show and A X C D is drawn, start is 1 and end is 2, so the area is the reach
  // of B and X.
  while (start < blends_.size() && start < shown_.size() && shown_[start] == blends_[start]) {
    ++start;
  }
  std::size_t end = 0;
  // Taking start off both sizes keeps the two runs apart. Otherwise, going from A A to A, the one
  // A would match at both ends and the removal would be missed.
  while (end < blends_.size() - start && end < shown_.size() - start &&
         shown_[shown_.size() - 1 - end] == blends_[blends_.size() - 1 - end]) {
    ++end;
  }
  Rect area;
  for (std::size_t i = start; i < shown_.size() - end; ++i) area = area.united(shown_[i].reach);
  for (std::size_t i = start; i < blends_.size() - end; ++i) area = area.united(reach(blends_[i]));
  return area;
}

// `area` must be whole pixels inside the frame, as reach() gives them: the casts and the row
// pointers below rely on it.
void RasterCanvas::blendOnFrame(const Rect& area, bool clear) {
  if (area.empty()) return;
  const auto blendRows = [&](int top, int bottom) {
    const Rect part = area.intersected({0, 1.0 * top, 1.0 * frame_.width(), 1.0 * (bottom - top)});
    if (part.empty()) return;
    if (clear) {
      for (int row = static_cast<int>(part.y); row < static_cast<int>(part.bottom()); ++row) {
        const auto start =
            frame_.pixels().begin() + static_cast<std::ptrdiff_t>(row) * frame_.width();
        std::fill(start + static_cast<std::ptrdiff_t>(part.x),
                  start + static_cast<std::ptrdiff_t>(part.right()), 0);
      }
    }
    // List order is kept within each band, because later blends cover earlier ones. Bands share no
    // rows, so no two threads write the same pixel.
    for (const Blend& blend : blends_) {
      if (!reach(blend).overlaps(part)) continue;
      if (blend.bitmap) {
        blendBitmap(frame_, blend.clip, *blend.bitmap, blend.toFrame, blend.paint, part);
      } else {
        blendColour(frame_, blend.clip, blend.colour, blend.box, blend.toFrame, blend.paint, part);
      }
    }
  };
  // Bands of rows are blended side by side when there is enough to share out.
  constexpr double kShared = 1 << 20;  // pixels
  // Overlapping blends count once each, since this measures work and not area. A single blend over
  // the full 1600 x 960 is 1,536,000 pixels, enough to be shared.
  double pixels = 0;
  for (const Blend& blend : blends_) {
    const Rect inside = reach(blend).intersected(area);
    if (!inside.empty()) pixels += inside.width * inside.height;
  }
  const int top = static_cast<int>(area.y);
  const int height = static_cast<int>(area.height);
  const int bands = pixels < kShared ? 1 : static_cast<int>(threads_);
  // Rounded up so that no row is left over: 10 rows in 4 bands go out as 3, 3, 3 and 1.
  const int rows = (height + bands - 1) / bands;
  // A jthread joins when destroyed, so this function returns only after every band is done. The
  // calling thread blends the first band itself.
  std::vector<std::jthread> others;
  for (int band = top + rows; band < top + height; band += rows) {
    others.emplace_back(blendRows, band, std::min(top + height, band + rows));
  }
  blendRows(top, std::min(top + height, top + rows));
}

void RasterCanvas::expect(std::span<const Picture* const> pictures) {
  std::vector<const Picture*> missing;
  std::size_t bytes = 0;
  for (const Picture* picture : pictures) {
    const auto same = [picture](const Picture* other) { return other->asset == picture->asset; };
    // "0" has to be the name that decoded() gives an unhalved picture, or drawing would not find
    // what is stored here.
    if (!picture->asset || cache_.touch(picture->asset, "0") ||
        std::ranges::any_of(missing, same)) {
      continue;
    }
    // What does not fit the cache together is left to be decoded as it is drawn.
    bytes += std::size_t{4} * picture->pixelWidth * picture->pixelHeight;
    // A picture that is left out still counts, so none after it is taken either. With the default
    // cache the limit is 24 MiB, which holds four pictures of 1600 x 960 but not five.
    if (bytes <= cache_.budget() / 2) missing.push_back(picture);
  }
  // Room is made first, so that what is decoded and what it replaces are not held at once.
  cache_.makeRoom(std::min(bytes, cache_.budget() / 2));
  std::vector<Bitmap> bitmaps = decodeAll(missing);
  for (std::size_t i = 0; i < missing.size(); ++i) {
    cache_.get(missing[i]->asset, "0", [&] { return std::move(bitmaps[i]); });
  }
}

void RasterCanvas::drawPicture(const Picture& picture, const Rect& box, const Affine& toPage,
                               Paint paint) {
  if (!picture.asset || !shows(box, toPage, paint.opacity)) return;
  place(decoded(picture, halvingsFor(picture, box, toPage)), box, toPage, paint);
}

void RasterCanvas::drawGlow(const Picture& picture, const Rect& box, const Affine& toPage,
                            const Glow& glow) {
  // The box is grown because a glow can reach into the clip while its picture lies outside.
  if (!picture.asset || box.empty() ||
      !shows(box.grown(glow.blur * glow.quality), toPage, glow.opacity)) {
    return;
  }
  const int halvings = halvingsFor(picture, box, toPage);
  const auto source = decoded(picture, halvings);
  if (source->empty()) return;

  const Point pixel{box.width / source->width(), box.height / source->height()};
  // The divisor is the width of one source pixel on the page, so the blur looks equally wide at
  // any reduction. A blur of 16 with pixels 0.5 wide gives 8 / 0.5 = 16.
  const int radius = wholeUpTo(kMaxBlurRadius, glow.blur / 2 / (pixel.x * scaleAcross(toPage)));
  // Opacity is not part of the name: it is applied when blending, so a fading glow reuses one
  // bitmap.
  const auto bitmap =
      cache_.get(picture.asset,
                 variantName("glow", halvings, radius, glow.colour, glow.strength, glow.quality),
                 [&] { return halo(*source, glow, radius); });
  // Taken from the sizes because halo() limits the number of passes: a 124-pixel halo of a
  // 100-pixel source has 12 a side.
  const Point margin = pixel * ((bitmap->width() - source->width()) / 2.0);
  place(bitmap,
        Rect::between(Point{box.x, box.y} - margin, Point{box.right(), box.bottom()} + margin),
        toPage, {glow.opacity});
}

void RasterCanvas::drawText(std::string_view text, const TextStyle& style, const Rect& box,
                            const Affine& toPage, Paint paint) {
  if (text.empty() || !shows(box, toPage, paint.opacity)) return;
  // Set at the size at which it is seen, so that enlarged text stays sharp.
  const double density =
      std::min(kPixelsPerUnit * scaleAcross(toPage), kMaxTextSize / std::max(1.0, style.size));
  // `density` is bitmap pixels per unit of the box. Leaving here below one pixel also keeps it
  // above zero for the divisions that follow.
  if (style.size * density < 1) return;
  const int size = wholeUpTo(kMaxTextSize, style.size * density);
  // Part of the cached name, since a narrow box can make the same text come out smaller.
  const int room = wholeUpTo(kMaxTextWidth, box.width * density);
  const std::string line(text);
  const auto bitmap = cache_.get(nullptr, variantName(line, size, room, style.colour),
                                 [&] { return typeface_.render(line, size, room, style.colour); });

  // Measured from the finished bitmap, because render() may have shrunk the line to fit.
  const double width = bitmap->width() / density;
  const double height = bitmap->height() / density;
  double left = box.x;
  if (style.align == Align::centre) left = box.centre().x - width / 2;
  if (style.align == Align::right) left = box.right() - width;
  place(bitmap, {left, box.centre().y - height / 2, width, height}, toPage, paint);
}

void RasterCanvas::fill(std::uint32_t colour, const Rect& box, const Affine& toPage, Paint paint) {
  if (!shows(box, toPage, paint.opacity)) return;
  // The clip is stored with the blend, so a later setClip does not affect what is already drawn.
  blends_.push_back({nullptr, colour, box, kPageToFrame * toPage, paint, kPageToFrame(clip_)});
}

void RasterCanvas::setClip(const std::optional<Rect>& pageArea) {
  clip_ = kPage.intersected(pageArea.value_or(kPage));
}

// Each reduction is made from the one before, and each step goes through the cache. The cache's
// get() is thus called again from inside its own maker and has to allow that.
std::shared_ptr<const Bitmap> RasterCanvas::decoded(const Picture& picture, int halvings) {
  return cache_.get(picture.asset, std::to_string(halvings), [&] {
    return halvings == 0 ? decode(picture) : halved(*decoded(picture, halvings - 1));
  });
}

bool RasterCanvas::shows(const Rect& box, const Affine& toPage, double opacity) const {
  return opacity > 0 && toPage(box).overlaps(clip_);
}

void RasterCanvas::place(std::shared_ptr<const Bitmap> bitmap, const Rect& box,
                         const Affine& toPage, Paint paint) {
  // Text that could not be rendered ends here, before the divisions by the bitmap's size.
  if (bitmap->empty()) return;
  // Maps bitmap pixels to the box: 200 pixels on a box 100 wide at x = 10 put the right edge at
  // 200 * 0.5 + 10 = 110.
  const Affine toBox{box.width / bitmap->width(),   0,     0,
                     box.height / bitmap->height(), box.x, box.y};
  const Rect clip = kPageToFrame(clip_);
  blends_.push_back({std::move(bitmap), 0, {}, kPageToFrame * toPage * toBox, paint, clip});
}

}  // namespace latchkey::platform
