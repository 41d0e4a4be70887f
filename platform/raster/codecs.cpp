/*
 * Decodes WebP pictures into premultiplied bitmaps and writes bitmaps as PNG. Decoding takes three
 * steps: readStrips reads the files and works out which rows each holds, prepared checks their
 * headers and allocates one bitmap, and decodeStrip writes a file straight into its rows. As those
 * rows do not overlap, decodeAll can run the last step on several threads without locks. A picture
 * that fails comes back as an empty bitmap.
 */
#include "platform/raster/codecs.h"

#include <png.h>
#include <webp/decode.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <string>
#include <thread>
#include <vector>

namespace latchkey::platform {
namespace {

constexpr int kMaxPixels = 4096 * 4096;
constexpr unsigned kMostThreads = 8;

static_assert(std::endian::native == std::endian::little, "a pixel's bytes are taken as BGRA");

// One file of a picture, and the rows of the picture that it holds after its lead.
struct Strip {
  std::string file;
  int top = 0;
  int rows = 0;
  int lead = 0;
};

// The picture's files, read; none when its bands do not tile it.
std::vector<Strip> readStrips(const Picture& picture) {
  // The product is taken in 64 bits, since two large ints could overflow before the comparison.
  if (!picture.asset || picture.pixelWidth <= 0 || picture.pixelHeight <= 0 ||
      std::int64_t{picture.pixelWidth} * picture.pixelHeight > kMaxPixels) {
    return {};
  }
  if (picture.bands.empty()) return {{picture.asset->read(), 0, picture.pixelHeight}};
  const auto count = static_cast<std::int64_t>(picture.bands.size());
  // The last band has to start inside the picture and end at or past its bottom. For a height of
  // 1000 and bandRows of 400, three bands pass, as 800 < 1000 <= 1200; two or four do not.
  if (picture.bands.front() != picture.asset || picture.bandRows <= 0 ||
      (count - 1) * picture.bandRows >= picture.pixelHeight ||
      count * picture.bandRows < picture.pixelHeight) {
    return {};
  }
  std::vector<Strip> strips;
  for (const AssetRef& band : picture.bands) {
    if (!band) return {};
    // In that example the tops are 0, 400 and 800, and the last strip has 200 rows. Files after
    // the first begin with kBandLeadRows extra rows, which decodeStrip crops away.
    const int top = static_cast<int>(strips.size()) * picture.bandRows;
    strips.push_back({band->read(), top, std::min(picture.bandRows, picture.pixelHeight - top),
                      top == 0 ? 0 : kBandLeadRows});
  }
  return strips;
}

const std::uint8_t* bytesOf(const std::string& file) {
  return reinterpret_cast<const std::uint8_t*>(file.data());
}

// A bitmap for the picture, with its pixels unset; empty unless every file's header declares its
// part of the picture.
Bitmap prepared(const Picture& picture, const std::vector<Strip>& strips) {
  bool opaque = true;
  for (const Strip& strip : strips) {
    WebPBitstreamFeatures header;
    if (WebPGetFeatures(bytesOf(strip.file), strip.file.size(), &header) != VP8_STATUS_OK ||
        header.width != picture.pixelWidth || header.height != strip.lead + strip.rows) {
      return {};
    }
    // One file with alpha makes the whole bitmap count as translucent.
    opaque &= header.has_alpha == 0;
  }
  return strips.empty() ? Bitmap{} : Bitmap(picture.pixelWidth, picture.pixelHeight, opaque);
}

// Into the strip's rows of the bitmap that `prepared` made for its picture.
bool decodeStrip(const Strip& strip, Bitmap& bitmap) {
  WebPDecoderConfig config;
  if (WebPInitDecoderConfig(&config) == 0) return false;
  // Pictures are decoded side by side instead.
  config.options.use_threads = 0;
  if (strip.lead > 0) {
    config.options.use_cropping = 1;
    config.options.crop_top = strip.lead;
    config.options.crop_width = bitmap.width();
    config.options.crop_height = strip.rows;
  }
  // Premultiplied, with bytes in the order B, G, R, A, which a little-endian machine reads as
  // 0xAARRGGBB.
  config.output.colorspace = MODE_bgrA;
  // The bitmap itself is the output buffer, so there is nothing to free. The size given covers
  // this strip's rows alone, which keeps the decoder out of its neighbours' rows.
  config.output.is_external_memory = 1;
  const auto rowBytes = static_cast<std::size_t>(bitmap.rowBytes());
  config.output.u.RGBA = {
      reinterpret_cast<std::uint8_t*>(bitmap.pixels().data()) + rowBytes * strip.top,
      bitmap.rowBytes(), rowBytes * strip.rows};
  return WebPDecode(bytesOf(strip.file), strip.file.size(), &config) == VP8_STATUS_OK;
}

}  // namespace

Bitmap decode(const Picture& picture) {
  const std::vector<Strip> strips = readStrips(picture);
  Bitmap bitmap = prepared(picture, strips);
  for (const Strip& strip : strips) {
    // Pixels start unset, so a partly decoded bitmap must not get out.
    if (!decodeStrip(strip, bitmap)) return {};
  }
  return bitmap;
}

std::vector<Bitmap> decodeAll(std::span<const Picture* const> pictures) {
  // Assets are read on this thread only.
  std::vector<std::vector<Strip>> strips;
  std::vector<Bitmap> bitmaps;
  struct Job {
    std::size_t picture;
    const Strip* strip;
    std::int64_t pixels;
  };
  std::vector<Job> jobs;
  strips.reserve(pictures.size());  // the jobs point into them
  for (const Picture* picture : pictures) {
    strips.push_back(readStrips(*picture));
    // Pushed even when empty, so that results match the pictures by index.
    bitmaps.push_back(prepared(*picture, strips.back()));
    if (bitmaps.back().empty()) continue;
    for (const Strip& strip : strips.back()) {
      jobs.push_back({bitmaps.size() - 1, &strip, std::int64_t{picture->pixelWidth} * strip.rows});
    }
  }
  // The largest first, so that no thread is left alone with one at the end.
  std::ranges::stable_sort(jobs, std::greater{}, &Job::pixels);

  std::vector<std::atomic<bool>> failed(bitmaps.size());
  std::atomic<std::size_t> next = 0;
  const auto work = [&] {
    // Each index goes to one thread, and a thread that finishes early takes more.
    for (std::size_t i = next++; i < jobs.size(); i = next++) {
      if (!decodeStrip(*jobs[i].strip, bitmaps[jobs[i].picture])) failed[jobs[i].picture] = true;
    }
  };
  {
    // This thread counts as one: with 4 cores and 3 jobs, 2 others are started. With no jobs none
    // are, and work returns at once.
    const auto threads = std::min<std::size_t>(
        {kMostThreads, std::max(1U, std::thread::hardware_concurrency()), jobs.size()});
    std::vector<std::jthread> others;
    for (std::size_t n = 1; n < threads; ++n) others.emplace_back(work);
    work();
  }
  // The threads were joined at the end of the block above, so the flags and pixels are final here.
  for (std::size_t i = 0; i < bitmaps.size(); ++i) {
    if (failed[i]) bitmaps[i] = {};
  }
  return bitmaps;
}

bool writePng(const Bitmap& bitmap, const std::filesystem::path& file) {
  std::vector<std::uint8_t> rgb(bitmap.pixels().size() * 3);
  auto out = rgb.begin();
  for (const std::uint32_t pixel : bitmap.pixels()) {
    // Drops the alpha byte: 0xFF102030 is written as the bytes 10, 20, 30 in hex.
    for (const int shift : {16, 8, 0}) *out++ = static_cast<std::uint8_t>(pixel >> shift);
  }

  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = bitmap.width();
  image.height = bitmap.height();
  image.format = PNG_FORMAT_RGB;
  image.flags = PNG_IMAGE_FLAG_FAST;
  return png_image_write_to_file(&image, file.c_str(), 0, rgb.data(), 0, nullptr) != 0;
}

}  // namespace latchkey::platform
