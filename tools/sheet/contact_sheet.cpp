/*
 * Gathers shrunken frames with captions and lays them out as one PNG. add turns each frame into a
 * finished cell, and write only places the cells, so nothing is drawn again. Cells are placed by
 * the size of the first, so all frames must have the same size.
 */
#include "tools/sheet/contact_sheet.h"

#include <algorithm>
#include <stdexcept>

#include "platform/raster/codecs.h"

namespace latchkey::sheet {
namespace {

using platform::Bitmap;

constexpr int kCaptionHeight = 24;  // pixels, like the gap
constexpr int kGap = 4;
constexpr std::uint32_t kBlack = 0xFF000000;

// The mean of the block that becomes pixel (x, y) when `frame` is shrunk by `factor`.
std::uint32_t shrunkPixel(const Bitmap& frame, int x, int y, int factor) {
  std::uint32_t pixel = kBlack;
  // The three colour channels are averaged apart; the opaque alpha comes from kBlack.
  for (const int shift : {0, 8, 16}) {
    std::uint32_t sum = 0;
    for (int i = 0; i < factor * factor; ++i) {
      // i runs through the block row by row: with a factor of 2, i = 3 is its lower right pixel.
      sum += frame.at(x * factor + i % factor, y * factor + i / factor) >> shift & 0xFF;
    }
    pixel |= sum / (factor * factor) << shift;
  }
  return pixel;
}

}  // namespace

// The sizes are divided by `columns`, so it must be at least 1.
ContactSheet::ContactSheet(const std::filesystem::path& assetsFolder, int columns)
    : columns_(columns), captions_(assetsFolder) {}

void ContactSheet::add(const Bitmap& frame, std::string_view caption) {
  // The division drops a remainder: a frame 1001 pixels wide in two columns gives a cell of 500.
  Bitmap cell(frame.width() / columns_, frame.height() / columns_ + kCaptionHeight, true);
  // The canvas draws in page units, so the caption's height is converted from pixels.
  const Rect strip{0, 0, kPage.width / columns_, double{kCaptionHeight} / kPixelsPerUnit};
  captions_.beginFrame();
  captions_.drawText(caption, {.size = 8}, strip, {}, {});
  for (int y = 0; y < cell.height(); ++y) {
    for (int x = 0; x < cell.width(); ++x) {
      // The caption's rows lie above the picture, so they are taken off before the frame is read.
      cell.at(x, y) = y < kCaptionHeight ? captions_.frame().at(x, y)
                                         : shrunkPixel(frame, x, y - kCaptionHeight, columns_);
    }
  }
  cells_.push_back(std::move(cell));
}

void ContactSheet::write(const std::filesystem::path& file) const {
  if (cells_.empty()) throw std::runtime_error("there is nothing to show");
  const int count = static_cast<int>(cells_.size());
  const int stepX = cells_.front().width() + kGap;
  const int stepY = cells_.front().height();
  // Rounds up: five frames in two columns need (5 + 1) / 2 = 3 rows.
  const int rows = (count + columns_ - 1) / columns_;
  // The last column has no gap after it, and a sheet with fewer frames than columns is only as
  // wide as they are.
  Bitmap sheet(std::min(count, columns_) * stepX - kGap, rows * stepY, true);
  // Black shows in the gaps and in the empty places of the last row.
  std::ranges::fill(sheet.pixels(), kBlack);
  for (int i = 0; i < count; ++i) {
    const Bitmap& cell = cells_[i];
    for (int y = 0; y < cell.height(); ++y) {
      for (int x = 0; x < cell.width(); ++x) {
        sheet.at(i % columns_ * stepX + x, i / columns_ * stepY + y) = cell.at(x, y);
      }
    }
  }
  if (!platform::writePng(sheet, file)) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace latchkey::sheet
