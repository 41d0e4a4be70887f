#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/raster/bitmap.h"
#include "platform/raster/raster_canvas.h"

namespace latchkey::sheet {

// Captioned frames in rows. A sheet is as wide as one frame, so each is shrunk by the number of
// columns.
class ContactSheet {
 public:
  // `assetsFolder` holds the font of the captions.
  ContactSheet(const std::filesystem::path& assetsFolder, int columns);

  // `frame` is a whole page, as a RasterCanvas draws it.
  void add(const platform::Bitmap& frame, std::string_view caption);
  // Throws std::runtime_error when the sheet is empty or the file cannot be written.
  void write(const std::filesystem::path& file) const;

 private:
  int columns_;
  platform::RasterCanvas captions_;
  std::vector<platform::Bitmap> cells_;
};

}  // namespace latchkey::sheet
