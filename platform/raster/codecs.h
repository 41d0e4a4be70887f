#pragma once

#include <filesystem>
#include <span>
#include <vector>

#include "platform/canvas.h"
#include "platform/raster/bitmap.h"

namespace latchkey::platform {

// Empty when the file is unreadable, damaged, huge, or not of the declared size.
Bitmap decode(const Picture& picture);
// The same for each, on several threads.
std::vector<Bitmap> decodeAll(std::span<const Picture* const> pictures);

// Writes an opaque bitmap. False when the file cannot be written.
[[nodiscard]] bool writePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace latchkey::platform
