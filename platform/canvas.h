#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/asset.h"
#include "platform/geometry.h"

namespace latchkey::platform {

// A WebP picture and the size that its package declares for it. A file of any other size is not
// decoded. A large picture may be cut into bands of rows, each a WebP file of its own, so that they
// can be decoded side by side: from the top, every band is `bandRows` high but the last, which has
// the rows that are left. The file of every band but the first begins with `kBandLeadRows` rows of
// the band above, so that the cut between them does not show; these are not drawn.
inline constexpr int kBandLeadRows = 16;

struct Picture {
  AssetRef asset;  // the picture's identity; it holds the whole picture, or else its first band
  int pixelWidth = 0;
  int pixelHeight = 0;
  std::vector<AssetRef> bands;  // empty, or all of them, the first being `asset`
  int bandRows = 0;
};

struct Paint {
  double opacity = 1;
  double brightness = 1;  // 0 is black, 1 the picture's own colours

  friend bool operator==(const Paint&, const Paint&) = default;
};

// A halo round a picture's opaque pixels.
struct Glow {
  std::uint32_t colour = 0xFFFFFF;
  double opacity = 1;
  double blur = 5;      // width of one box blur, in page units
  double strength = 4;  // multiplies the blurred coverage
  int quality = 4;      // number of blur passes

  friend bool operator==(const Glow&, const Glow&) = default;
};

enum class Align { left, centre, right };

struct TextStyle {
  double size = 16;  // font size in page units
  std::uint32_t colour = 0xFFFFFF;
  Align align = Align::centre;
};

// Where a frame is drawn. In every call `box` is in local units and `toPage` carries it to the
// page.
class Canvas {
 public:
  virtual ~Canvas() = default;

  // Names the pictures that the coming frame will show, so that they can be decoded side by side.
  virtual void expect(std::span<const Picture* const> /*pictures*/) {}
  virtual void drawPicture(const Picture& picture, const Rect& box, const Affine& toPage,
                           Paint paint) = 0;
  // Draws only the halo, which reaches beyond `box`.
  virtual void drawGlow(const Picture& picture, const Rect& box, const Affine& toPage,
                        const Glow& glow) = 0;
  // One line of UTF-8, centred vertically in `box` and shrunk if it is wider.
  virtual void drawText(std::string_view text, const TextStyle& style, const Rect& box,
                        const Affine& toPage, Paint paint) = 0;
  virtual void fill(std::uint32_t colour, const Rect& box, const Affine& toPage, Paint paint) = 0;
  // Later calls draw only inside this part of the page.
  virtual void setClip(const std::optional<Rect>& pageArea) = 0;
};

}  // namespace latchkey::platform
