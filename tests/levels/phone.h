#pragma once

#include <cstdint>

#include "platform/raster/bitmap.h"

namespace latchkey::test {

struct Colour {
  int r, g, b;
  int brightest() const { return r > g ? (r > b ? r : b) : (g > b ? g : b); }
};

// A shot is at twice the phone's size or more: a phone pixel is the mean of the shot's pixels that
// it covers.
inline Colour phonePixel(const platform::Bitmap& shot, int x, int y) {
  const int twice = shot.width() / 800;
  Colour sum{0, 0, 0};
  for (int dy = 0; dy < twice; ++dy) {
    for (int dx = 0; dx < twice; ++dx) {
      const std::uint32_t pixel = shot.at((x * twice) + dx, (y * twice) + dy);
      sum.r += static_cast<int>(pixel >> 16 & 0xFF);
      sum.g += static_cast<int>(pixel >> 8 & 0xFF);
      sum.b += static_cast<int>(pixel & 0xFF);
    }
  }
  const int n = twice * twice;
  return {sum.r / n, sum.g / n, sum.b / n};
}

}  // namespace latchkey::test
