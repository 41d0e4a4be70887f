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

static_assert(std::endian::native == std::endian::little, "a pixel's bytes are taken as BGRA");

Bitmap decodeFile(const std::string& file, const Picture& picture) {
  const auto* data = reinterpret_cast<const std::uint8_t*>(file.data());

  WebPDecoderConfig config;
  const WebPBitstreamFeatures& header = config.input;
  if (WebPInitDecoderConfig(&config) == 0 ||
      WebPGetFeatures(data, file.size(), &config.input) != VP8_STATUS_OK ||
      header.width != picture.pixelWidth || header.height != picture.pixelHeight ||
      std::int64_t{header.width} * header.height > kMaxPixels) {
    return {};
  }

  Bitmap bitmap(header.width, header.height, header.has_alpha == 0);
  config.options.use_threads = 1;
  config.output.colorspace = MODE_bgrA;
  config.output.is_external_memory = 1;
  config.output.u.RGBA = {reinterpret_cast<std::uint8_t*>(bitmap.pixels().data()),
                          bitmap.rowBytes(), bitmap.bytes()};
  if (WebPDecode(data, file.size(), &config) != VP8_STATUS_OK) return {};
  return bitmap;
}

}  // namespace

Bitmap decode(const Picture& picture) { return decodeFile(picture.asset->read(), picture); }

std::vector<Bitmap> decodeAll(std::span<const Picture* const> pictures) {
  constexpr std::size_t kMostThreads = 4;
  // Assets are read on this thread only.
  std::vector<std::string> files;
  for (const Picture* picture : pictures) files.push_back(picture->asset->read());
  std::vector<Bitmap> bitmaps(pictures.size());
  std::atomic<std::size_t> next = 0;
  const auto work = [&] {
    for (std::size_t i = next++; i < files.size(); i = next++)
      bitmaps[i] = decodeFile(files[i], *pictures[i]);
  };
  {
    std::vector<std::jthread> others;
    for (std::size_t n = 1; n < std::min(kMostThreads, files.size()); ++n)
      others.emplace_back(work);
    work();
  }
  return bitmaps;
}

bool writePng(const Bitmap& bitmap, const std::filesystem::path& file) {
  std::vector<std::uint8_t> rgb(bitmap.pixels().size() * 3);
  auto out = rgb.begin();
  for (const std::uint32_t pixel : bitmap.pixels()) {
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
