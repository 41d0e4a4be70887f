/*
 * Renders single lines of text with SDL_ttf, lowering the size until the line fits. Every call
 * resizes the one open font, so calls on the same Typeface must not overlap.
 */
#include "platform/raster/typeface.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <stdexcept>

#include "platform/owned.h"

namespace latchkey::platform {

struct Typeface::Font {
  Font() { TTF_Init(); }
  ~Font() {
    // Members are destroyed only after this body, so the font is closed by hand before TTF_Quit.
    handle.reset();
    TTF_Quit();
  }

  Owned<TTF_Font, TTF_CloseFont> handle;
};

Typeface::Typeface(const std::filesystem::path& file) : font_(std::make_unique<Font>()) {
  font_->handle.reset(TTF_OpenFont(file.c_str(), 16));
  if (!font_->handle) throw std::runtime_error("cannot read the font " + file.string());
  TTF_SetFontHinting(font_->handle.get(), TTF_HINTING_LIGHT);
}

// Defined here because unique_ptr needs the complete Font to delete it.
Typeface::~Typeface() = default;

Bitmap Typeface::render(const std::string& text, int size, int maxWidth, std::uint32_t colour) {
  TTF_Font* font = font_->handle.get();
  while (true) {
    int width = 0;
    if (size < 1 || TTF_SetFontSize(font, size) != 0 ||
        TTF_SizeUTF8(font, text.c_str(), &width, nullptr) != 0) {
      return {};
    }
    if (width <= maxWidth) break;
    // 500 pixels at size 40 with room for 400 gives size 32. The division always lowers the size,
    // so the loop ends, at worst at 0 with an empty bitmap.
    size = size * maxWidth / width;
  }

  const Owned<SDL_Surface, SDL_FreeSurface> line(
      TTF_RenderUTF8_Blended(font, text.c_str(), {255, 255, 255, 255}));
  if (!line) return {};
  Bitmap bitmap(line->w, line->h, false);
  for (int y = 0; y < line->h; ++y) {
    const auto* row = static_cast<const std::uint32_t*>(line->pixels) + y * line->pitch / 4;
    // The line is rendered white, so its alpha alone carries the shape.
    for (int x = 0; x < line->w; ++x) bitmap.at(x, y) = premultiplied(colour, row[x] >> 24);
  }
  return bitmap;
}

}  // namespace latchkey::platform
