#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/raster/bitmap.h"

namespace latchkey::platform {

// The font of the text fields.
class Typeface {
 public:
  // Throws std::runtime_error when the font cannot be read.
  explicit Typeface(const std::filesystem::path& file);
  ~Typeface();

  // One line of UTF-8, `size` pixels to the em or as much less as makes it fit `maxWidth`.
  Bitmap render(const std::string& text, int size, int maxWidth, std::uint32_t colour);

 private:
  struct Font;
  std::unique_ptr<Font> font_;
};

}  // namespace latchkey::platform
