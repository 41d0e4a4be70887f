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
// when the frame is asked for, a large frame in bands of rows side by side. Only the part of the
// frame where what is drawn differs from the frame before is blended again, so that a ticking clock
// costs its own few pixels.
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
  // The pixels that the last finished frame changed, in whole pixels; empty when it changed none.
  const Rect& changed() const { return changed_; }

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

  // A blend of the frame on show, kept to be compared with the next frame's. It does not keep its
  // bitmap alive, and no other bitmap can take its identity while it is kept.
  struct Shown {
    std::weak_ptr<const Bitmap> bitmap;
    bool isBitmap = false;
    std::uint32_t colour = 0;
    Rect box;
    Affine toFrame;
    Paint paint;
    Rect clip;
    Rect reach;  // the pixels that it changed

    bool operator==(const Blend& blend) const;
  };

  // The pixels that a blend can change, in whole pixels of the frame.
  Rect reach(const Blend& blend) const;
  // Where the blends differ from those of the frame on show.
  Rect changedSinceShown() const;
  void blendOnFrame(const Rect& area, bool clear);

  Bitmap frame_;
  unsigned threads_;
  bool cleared_ = false;
  std::vector<Blend> blends_;
  std::vector<Shown> shown_;
  Rect changed_;
  Rect clip_ = kPage;
  BitmapCache cache_;
  Typeface typeface_;
};

}  // namespace latchkey::platform
