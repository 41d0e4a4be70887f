/*
 * Paints a layer's SVG pieces and labels with librsvg and cairo, trims the result and encodes it
 * as WebP, in bands if it is large. rasterise() leads: a Sheet holds the pixels, pixelsOver()
 * measures them and encode() converts and compresses them. Layer and sheet boxes are in drawing
 * units, while the boxes that pixelsOver() returns and the encoder takes are in pixels of the
 * sheet.
 */
#include "tools/pack/raster.h"

#include <librsvg/rsvg.h>
#include <webp/encode.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <span>

#include "runtime/package.h"
#include "tools/pack/extent.h"
#include "tools/pack/label.h"
#include "tools/pack/words.h"

namespace latchkey::pack {
namespace {

constexpr double kFarthestReach = 48;
constexpr unsigned kSolidAlpha = 150;

// Out to whole pixels.
Rect snapped(const Rect& box) {
  // The near edges are rounded down and, by negating twice, the far edges up. With 2 pixels to a
  // unit, 3.3 would become 3 as a left edge and 3.5 as a right one.
  const auto down = [](double n) { return std::floor(n * kPixelsPerUnit) / kPixelsPerUnit; };
  return Rect::between({down(box.x), down(box.y)}, {-down(-box.right()), -down(-box.bottom())});
}

// Rounding, not truncating, keeps a snapped length that floating point left at 6.9999 pixels from
// losing a pixel.
int pixels(double units) { return static_cast<int>(std::lround(units * kPixelsPerUnit)); }

// Premultiplied pixels that cover a part of a clip.
class Sheet {
 public:
  explicit Sheet(const Rect& box)
      : box_(snapped(box)),
        surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width(), height()),
                 cairo_surface_destroy),
        context_(cairo_create(surface_.get()), cairo_destroy) {}

  const Rect& box() const { return box_; }
  int width() const { return pixels(box_.width); }
  int height() const { return pixels(box_.height); }

  // The flush completes pending cairo drawing before the pixels are touched directly. A pixel
  // takes four bytes in this format, so rows follow each other without padding and one span covers
  // them. The pixels are writable even through a const sheet, which encode() uses.
  std::span<std::uint32_t> data() const {
    cairo_surface_flush(surface_.get());
    return {reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface_.get())),
            static_cast<size_t>(width()) * static_cast<size_t>(height())};
  }

  // Both boxes are snapped to whole pixels, so the offset is whole too and nothing is resampled.
  // The operator is put back to OVER for the painting that follows.
  void lay(const Sheet& other, cairo_operator_t how) {
    cairo_set_operator(context_.get(), how);
    cairo_set_source_surface(context_.get(), other.surface_.get(), pixels(other.box_.x - box_.x),
                             pixels(other.box_.y - box_.y));
    cairo_paint(context_.get());
    cairo_set_operator(context_.get(), CAIRO_OPERATOR_OVER);
  }

  // Neighbouring plain pieces are joined into one SVG document, while a costly piece or a label is
  // painted alone. Plain, plain, costly, plain gives runs of 2, 1 and 1; the search finds 0 when
  // the costly piece comes first, which max() turns into 1. The order of the pieces is kept, since
  // later ones cover earlier ones.
  void paint(std::span<const Piece> pieces, Point shift, const Resources& resources) {
    while (!pieces.empty()) {
      const auto apart = [](const Piece& piece) { return piece.costly || piece.label; };
      const auto count = std::max<size_t>(1, std::ranges::find_if(pieces, apart) - pieces.begin());
      paintRun(pieces.first(count), shift, resources);
      pieces = pieces.subspan(count);
    }
  }

 private:
  void paintRun(std::span<const Piece> run, Point shift, const Resources& resources) {
    const Piece& first = run.front();
    if (first.label) return paintText(*first.label, Affine::translation(shift) * first.toClip);
    std::string svg;
    for (const Piece& piece : run) svg += piece.svg;
    if (!first.costly) return paintSvg(svg, shift, first.where, resources);
    // A costly piece is painted on a small sheet of its own, cut to its bounds and to the
    // surroundings of this sheet. The margin is the piece's reach, at most 48 units; what falls
    // outside this sheet is dropped when the small one is laid on it.
    const Rect needed = box_.grown(std::min(first.reach, kFarthestReach));
    const Rect part = first.bounds.moved(shift).intersected(needed);
    if (part.empty()) return;
    Sheet small(part);
    small.paintSvg(svg, shift, first.where, resources);
    lay(small, CAIRO_OPERATOR_OVER);
  }

  void paintSvg(const std::string& body, Point shift, const Where& where,
                const Resources& resources) {
    // The view box is the sheet's box moved back by the shift, into the pieces' own coordinates,
    // and the viewport is the sheet's size in pixels. The definitions are limited to those the
    // body refers to, directly or through others.
    const std::string svg =
        R"(<svg xmlns="http://www.w3.org/2000/svg" color-interpolation-filters="sRGB" )"
        R"(font-family="Noto Serif" text-anchor="middle" stroke-linejoin="round" viewBox=")" +
        formatReal(box_.x - shift.x) + " " + formatReal(box_.y - shift.y) + " " +
        formatReal(box_.width) + " " + formatReal(box_.height) + "\"><defs>" +
        resources.neededBy(body) + "</defs>" + body + "</svg>";
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, void (*)(void*)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
        g_object_unref);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width()), static_cast<double>(height())};
    if (handle) rsvg_handle_render_document(handle.get(), context_.get(), &viewport, &error);
    // Errors from parsing and from rendering both end here. The message is copied before the error
    // is freed.
    if (!error) return;
    const std::string cause = error->message;
    g_error_free(error);
    throw SourceError(where, "cannot be drawn (the fault may be a little further on): " + cause);
  }

  void paintText(const Element& label, const Affine& toClip) {
    // Read from right to left: label to clip, clip to the sheet's corner, units to pixels. The
    // identity is restored afterwards because lay() and paintSvg() count in pixels.
    const Affine m = Affine::scaling(kPixelsPerUnit, kPixelsPerUnit) *
                     Affine::translation({-box_.x, -box_.y}) * toClip;
    const cairo_matrix_t matrix{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_set_matrix(context_.get(), &matrix);
    paintLabel(context_.get(), label);
    cairo_identity_matrix(context_.get());
  }

  // The order of these members matters: the surface is sized from box_ and the context is made on
  // the surface, and they are destroyed the other way round.
  Rect box_;
  std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface_;
  std::unique_ptr<cairo_t, void (*)(cairo_t*)> context_;
};

// The box, in pixels, round all that is at least so opaque.
Rect pixelsOver(const Sheet& sheet, unsigned alpha) {
  const auto data = sheet.data();
  const auto width = static_cast<size_t>(sheet.width());
  // The top byte of a pixel in this format is its alpha.
  const auto counts = [alpha](std::uint32_t pixel) { return pixel >> 24U >= alpha; };
  Rect all;
  for (size_t row = 0; row * width < data.size(); ++row) {
    const auto line = data.subspan(row * width, width);
    const auto left = std::ranges::find_if(line, counts) - line.begin();
    // One past the last pixel that counts: in a row of 10 with pixels 3 to 6 opaque, left is 3,
    // right is 7 and the width 4. A row with none gives left 10 and right 0, a negative width that
    // adds nothing to the union.
    const auto right = line.rend() - std::find_if(line.rbegin(), line.rend(), counts);
    all = all.united({static_cast<double>(left), static_cast<double>(row),
                      static_cast<double>(right - left), 1});
  }
  return all.empty() ? Rect{} : all;
}

// A large picture is cut into bands of about this many pixels, which are decoded side by side.
constexpr double kBandPixels = 200'000;
constexpr double kLargePicture = 250'000;  // pixels

// The height of each band, or 0 to keep the picture whole. Bands start on the rows where the
// encoder's blocks do, so that a cut falls where a block edge would be anyway.
int bandRowsFor(const Rect& part) {
  // For 1000 by 600 pixels this gives 3 bands of 200 rows; if the step were 16, they would be
  // rounded up to 208, leaving 184 rows for the last. If the rounding makes one band reach the
  // full height, the picture stays whole.
  const double bands = std::ceil(part.width * part.height / kBandPixels);
  const auto step = static_cast<double>(runtime::kBandRows);
  const double rows = std::ceil(part.height / bands / step) * step;
  return bands > 1 && rows < part.height ? static_cast<int>(rows) : 0;
}

std::string encodeRows(const std::span<std::uint32_t> data, int stride, const Rect& part,
                       float quality) {
  WebPConfig config;
  WebPPicture picture;
  WebPMemoryWriter writer;
  WebPMemoryWriterInit(&writer);
  bool encoded = WebPConfigInit(&config) != 0 && WebPPictureInit(&picture) != 0;
  if (encoded) {
    config.quality = quality;
    config.use_sharp_yuv = 1;
    picture.use_argb = 1;
    picture.width = static_cast<int>(part.width);
    picture.height = static_cast<int>(part.height);
    // The encoder reads straight from the sheet, starting at the part's first pixel; the stride,
    // in pixels, leads over the rest of each row. WebPPictureFree() leaves these borrowed pixels
    // alone.
    picture.argb = &data[static_cast<size_t>(part.y * stride + part.x)];
    picture.argb_stride = stride;
    picture.writer = WebPMemoryWrite;
    picture.custom_ptr = &writer;
    encoded = WebPEncode(&config, &picture) != 0;
    WebPPictureFree(&picture);
  }
  std::string webp(reinterpret_cast<const char*>(writer.mem), writer.size);
  // The writer's memory is released before the throw, so a failure leaks nothing.
  WebPMemoryWriterClear(&writer);
  if (!encoded) throw std::runtime_error("a picture could not be encoded");
  return webp;
}

// The picture's files, and the height of its bands.
std::pair<std::vector<std::string>, int> encode(const Sheet& sheet, const Rect& part) {
  const auto data = sheet.data();
  // Cairo's colours are multiplied by alpha and WebP wants them straight, so they are divided
  // here, in place: the sheet is not fit for further painting afterwards. Alpha 0 would divide by
  // zero and 255 changes nothing. With alpha 128, a channel of 64 becomes (64 * 255 + 64) / 128 =
  // 128.
  for (std::uint32_t& pixel : data) {
    const std::uint32_t alpha = pixel >> 24U;
    if (alpha == 0 || alpha == 255) continue;
    const auto straight = [&](unsigned shift) {
      return std::min(255U, (((pixel >> shift) & 0xFFU) * 255 + alpha / 2) / alpha) << shift;
    };
    pixel = alpha << 24U | straight(16) | straight(8) | straight(0);
  }
  const float quality = part.width * part.height > kLargePicture ? 76 : 82;
  const int rows = bandRowsFor(part);
  if (rows == 0) return {{encodeRows(data, sheet.width(), part, quality)}, 0};
  std::vector<std::string> bands;
  for (double top = 0; top < part.height; top += rows) {
    // Each band but the first repeats some rows from the end of the one above, so its file is
    // taller than the band by that lead. The height returned does not count the lead.
    const double lead = top == 0 ? 0 : platform::kBandLeadRows;
    const Rect band{part.x, part.y + top - lead, part.width,
                    lead + std::min<double>(rows, part.height - top)};
    bands.push_back(encodeRows(data, sheet.width(), band, quality));
  }
  return {std::move(bands), rows};
}

}  // namespace

BakedPicture rasterise(const Layer& layer, const Resources& resources) {
  Sheet sheet(layer.box);
  sheet.paint(layer.pieces, {}, resources);
  if (!layer.light.empty()) {
    Sheet light(layer.box);
    light.paint(layer.light, layer.origin * -1, resources);
    // ATOP shows the light where the layer has paint and leaves the layer's alpha as it was, so
    // light cannot spill past the outline.
    sheet.lay(light, CAIRO_OPERATOR_ATOP);
  }
  // An alpha of 1 is too faint to count as ink. A layer without ink gives a picture without files,
  // which the package writer leaves out.
  const Rect ink = pixelsOver(sheet, 2);
  if (ink.empty()) return {};
  const Rect solid = pixelsOver(sheet, kSolidAlpha);
  const Point corner{ink.x, ink.y};
  auto [files, bandRows] = encode(sheet, ink);
  // The corner goes back from pixels to units, while both boxes are made relative to the trimmed
  // picture. A picture with nothing as opaque as kSolidAlpha has its whole ink box as the solid
  // one.
  return {std::move(files), bandRows,
          Point{sheet.box().x, sheet.box().y} + corner * (1.0 / kPixelsPerUnit),
          ink.moved(corner * -1), (solid.empty() ? ink : solid).moved(corner * -1)};
}

bool mayBeBanded(const Rect& box) {
  // Snapping can add a pixel: a length of 2 pixels that starts at 0.5 touches 3, which is ceil(2)
  // + 1. The result is an upper bound, as trimming may still make the picture smaller.
  const auto across = [](double units) { return std::ceil(units * kPixelsPerUnit) + 1; };
  return bandRowsFor({0, 0, across(box.width), across(box.height)}) > 0;
}

}  // namespace latchkey::pack
