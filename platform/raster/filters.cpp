/*
 * Shrinks bitmaps by two and turns a bitmap's alpha into a soft coloured halo. The halo comes from
 * repeated box blurs over one plane of floats. Each pass calls the same transposing routine twice,
 * so that the plane is upright again before the next pass. Nothing is kept between calls.
 */
#include "platform/raster/filters.h"

#include <algorithm>
#include <vector>

namespace latchkey::platform {
namespace {

constexpr int kMaxBlurPasses = 6;

// Box-blurs each row and writes it as a column, so that two calls blur both ways.
void blurTransposing(const std::vector<float>& in, std::vector<float>& out, int width, int height,
                     int radius) {
  // The divisor is the full window even at the ends of a row, so what lies outside counts as
  // empty: with radius 1, a row of 0, 255, 0 becomes 85, 85, 85.
  const float weight = 1.0F / static_cast<float>(2 * radius + 1);
  for (int y = 0; y < height; ++y) {
    const float* row = &in[y * width];
    float sum = 0;
    // Starting at -radius fills the window first: by x = 0 the sum holds row[0] to row[radius].
    for (int x = -radius; x < width; ++x) {
      if (x + radius < width) sum += row[x + radius];
      if (x > radius) sum -= row[x - radius - 1];
      if (x >= 0) out[x * height + y] = sum * weight;
    }
  }
}

}  // namespace

Bitmap halved(const Bitmap& source) {
  Bitmap half((source.width() + 1) / 2, (source.height() + 1) / 2, source.opaque());
  for (int y = 0; y < half.height(); ++y) {
    // In an odd last row or column the pixel is paired with itself, so nothing is read past the
    // edge.
    const int below = std::min(2 * y + 1, source.height() - 1);
    for (int x = 0; x < half.width(); ++x) {
      const int right = std::min(2 * x + 1, source.width() - 1);
      // Alternate channels have room to be summed two at a time.
      constexpr std::uint32_t kAlternate = 0x00FF00FF;
      // The 2 in each channel makes the later shift round to nearest: 1, 1, 1, 0 give (3 + 2) >> 2
      // = 1.
      std::uint32_t redBlue = 0x00020002;
      std::uint32_t alphaGreen = 0x00020002;
      for (const std::uint32_t pixel : {source.at(2 * x, 2 * y), source.at(right, 2 * y),
                                        source.at(2 * x, below), source.at(right, below)}) {
        redBlue += pixel & kAlternate;
        alphaGreen += pixel >> 8 & kAlternate;
      }
      // The mask drops the two bits that the shift pushes out of the upper channel towards the
      // lower one.
      half.at(x, y) = (redBlue >> 2 & kAlternate) | (alphaGreen >> 2 & kAlternate) << 8;
    }
  }
  return half;
}

Bitmap halo(const Bitmap& source, const Glow& glow, int radius) {
  const int passes = std::clamp(glow.quality, 1, kMaxBlurPasses);
  // Each pass spreads by the radius, so this margin holds the whole blur: radius 4 in 3 passes
  // needs 12 pixels a side.
  const int margin = radius * passes;
  Bitmap result(source.width() + 2 * margin, source.height() + 2 * margin, false);

  std::vector<float> coverage(result.pixels().size());
  for (int y = 0; y < source.height(); ++y) {
    for (int x = 0; x < source.width(); ++x) {
      coverage[(y + margin) * result.width() + x + margin] =
          static_cast<float>(source.at(x, y) >> 24);
    }
  }
  std::vector<float> transposed(coverage.size());
  for (int pass = 0; pass < passes; ++pass) {
    blurTransposing(coverage, transposed, result.width(), result.height(), radius);
    blurTransposing(transposed, coverage, result.height(), result.width(), radius);
  }
  std::transform(coverage.begin(), coverage.end(), result.pixels().begin(), [&](float blurred) {
    // Clamped before the cast: a high strength can pass 255, and the running sums can round to
    // just below zero.
    const double alpha = std::min(255.0, std::max(0.0, blurred * glow.strength));
    return premultiplied(glow.colour, static_cast<std::uint32_t>(alpha));
  });
  return result;
}

}  // namespace latchkey::platform
