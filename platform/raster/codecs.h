#pragma once

#include <filesystem>

#include "platform/canvas.h"
#include "platform/raster/bitmap.h"

namespace latchkey::platform {

// Empty when the file is unreadable, damaged, huge, or not of the declared size.
Bitmap decode(const Picture& picture);

// Writes an opaque bitmap. False when the file cannot be written.
[[nodiscard]] bool writePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace latchkey::platform
