#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/canvas.h"
#include "platform/raster/bitmap.h"
#include "platform/raster/bitmap_cache.h"
#include "platform/raster/typeface.h"

namespace latchkey::platform {

// Draws the page into memory at the resolution that its pictures are baked for, so that nearly all
// of them are plain copies. The window stretches the finished frame and a screenshot saves it: both
// show the same pixels, and neither needs anything of a graphics driver. What is drawn is blended
// when the frame is asked for, a large frame in bands of rows side by side.
class RasterCanvas final : public Canvas {
 public:
  static constexpr std::size_t kDefaultCacheBytes = 48 << 20;

  // Throws std::runtime_error when `assetsFolder` lacks the font.
  // `threads` is the most that blend at once; 0 for as many as help.
  explicit RasterCanvas(const std::filesystem::path& assetsFolder,
                        std::size_t cacheBytes = kDefaultCacheBytes, unsigned threads = 0);

  // Clears the frame to black and lifts the clip.
  void beginFrame();
  // Blends all that was drawn since.
  void endFrame();
  // 1600 x 960 and opaque: the pixels' alpha bytes mean nothing. Ends the frame first.
  const Bitmap& frame();
  std::size_t cachedBytes() const { return cache_.bytes(); }

  void expect(std::span<const Picture* const> pictures) override;
  void drawPicture(const Picture& picture, const Rect& box, const Affine& toPage,
                   Paint paint) override;
  void drawGlow(const Picture& picture, const Rect& box, const Affine& toPage,
                const Glow& glow) override;
  void drawText(std::string_view text, const TextStyle& style, const Rect& box,
                const Affine& toPage, Paint paint) override;
  void fill(std::uint32_t colour, const Rect& box, const Affine& toPage, Paint paint) override;
  void setClip(const std::optional<Rect>& pageArea) override;

 private:
  // The picture after being halved so many times.
  std::shared_ptr<const Bitmap> decoded(const Picture& picture, int halvings);
  bool shows(const Rect& box, const Affine& toPage, double opacity) const;
  void place(std::shared_ptr<const Bitmap> bitmap, const Rect& box, const Affine& toPage,
             Paint paint);

  // A bitmap, or else a colour, to be blended onto the frame.
  struct Blend {
    std::shared_ptr<const Bitmap> bitmap;
    std::uint32_t colour = 0;
    Rect box;  // of the colour
    Affine toFrame;
    Paint paint;
    Rect clip;  // in the frame's pixels
  };

  Bitmap frame_;
  unsigned threads_;
  bool cleared_ = false;
  std::vector<Blend> blends_;
  Rect clip_ = kPage;
  BitmapCache cache_;
  Typeface typeface_;
};

}  // namespace latchkey::platform
