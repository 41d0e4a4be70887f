#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include <memory>

namespace latchkey::platform {

// Large pixel stores are mapped from the system apart from the heap, and unmapped when freed. On
// the heap, the gaps that they leave when freed are seldom filled again, and the heap grows.
struct PixelRelease {
  std::size_t mapped = 0;  // bytes; none for a store on the heap
  void operator()(std::uint32_t* pixels) const;
};

// Pixels as 0xAARRGGBB, row after row. Colours are premultiplied by alpha, so that filtering leaves
// no dark fringe.
class Bitmap {
 public:
  Bitmap() = default;
  // The pixels are left unset: the caller writes them all.
  Bitmap(int width, int height, bool opaque);

  int width() const { return width_; }
  int height() const { return height_; }
  bool opaque() const { return opaque_; }
  bool empty() const { return count() == 0; }
  int rowBytes() const { return width_ * 4; }
  std::size_t bytes() const { return count() * 4; }

  std::span<std::uint32_t> pixels() { return {pixels_.get(), count()}; }
  std::span<const std::uint32_t> pixels() const { return {pixels_.get(), count()}; }
  std::uint32_t& at(int x, int y) { return pixels_[y * width_ + x]; }
  std::uint32_t at(int x, int y) const { return pixels_[y * width_ + x]; }

 private:
  std::size_t count() const { return static_cast<std::size_t>(width_) * height_; }

  int width_ = 0;
  int height_ = 0;
  bool opaque_ = false;
  std::unique_ptr<std::uint32_t[], PixelRelease> pixels_;
};

// The pixel of colour 0xRRGGBB at a coverage of 0 to 255.
inline std::uint32_t premultiplied(std::uint32_t colour, std::uint32_t alpha) {
  const auto channel = [&](int shift) {
    return ((colour >> shift & 0xFF) * alpha + 127) / 255 << shift;
  };
  return alpha << 24 | channel(16) | channel(8) | channel(0);
}

}  // namespace latchkey::platform
