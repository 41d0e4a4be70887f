/*
 * Opens one SDL window and shows frames in it by keeping a single texture up to date and
 * stretching that over the window. The hints have to be set before the video subsystem starts;
 * then come the window, its renderer and the cursor, with the window hidden until they are made.
 * Everything SDL hands out is owned by Parts, so a constructor that throws halfway still releases
 * what it had.
 */
#include "platform/sdl/sdl_window.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <stdexcept>
#include <string_view>

#include "platform/owned.h"
#include "platform/raster/codecs.h"

namespace latchkey::platform {
namespace {

[[noreturn]] void fail(const std::string& cause) {
  throw std::runtime_error("cannot open a window: " + cause);
}

// Mends two of SDL's choices on Linux. Its environment variables still override these hints.
void steerDrivers() {
  if (std::string_view(SDL_GetPlatform()) != "Linux") return;
  // Trying Wayland outside a desktop session prints a complaint of its own.
  if (SDL_getenv("XDG_RUNTIME_DIR") == nullptr && SDL_getenv("WAYLAND_DISPLAY") == nullptr) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
  }
  // With no graphics card OpenGL is emulated, which is far slower to start and to draw than a copy.
  constexpr std::array kCards{"/dev/dri", "/dev/nvidiactl", "/dev/dxg"};
  const auto present = [](const char* card) { return std::filesystem::exists(card); };
  if (SDL_getenv("WAYLAND_DISPLAY") == nullptr &&
      std::none_of(kCards.begin(), kCards.end(), present)) {
    // The software renderer draws to the window's surface, which SDL might otherwise still put on
    // screen through OpenGL; the second hint prevents that.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
}

// Keeps the video subsystem running for as long as the object lives. The hints come first because
// SDL reads several of them only while it starts.
struct Video {
  Video() {
    steerDrivers();
    // SDL turns the screen saver off at startup unless told otherwise; SdlSystem::setIdleMode
    // switches it later.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The click that brings the window forward also arrives as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Makes Android's back button arrive as the key SDLK_AC_BACK, which SdlInput handles, instead
    // of leaving the app.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // Read when a texture is created, so it must be set before the first present().
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
      fail(std::string("there is no display (") + SDL_GetError() + ")");
  }
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

// With no display SDL falls back on a driver that shows nothing.
bool fellBackOnNoDisplay() {
  // SDL_GetHint also sees the environment variable, so a driver that was asked for by name is
  // accepted even if it shows nothing.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return (driver == "offscreen" || driver == "dummy") &&
         SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr;
}

// The pictures' own resolution if the desktop has room for it, else the most that leaves a margin.
double openingScale() {
  SDL_Rect desktop{};
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return 1;
  // Takes nine tenths of the tighter side and rounds down to a tenth: a fit of 1.37 gives 1.3. A
  // fit below 0.5 is raised to 0.5, even if the window is then larger than the desktop.
  const double fit = 0.9 * std::min(desktop.w / kPage.width, desktop.h / kPage.height);
  return std::clamp(std::floor(fit * 10) / 10, 0.5, 1.0 * kPixelsPerUnit);
}

// Undoes premultiplied alpha, as SDL expects plain colours in an icon. With alpha 128 a stored
// channel of 64 becomes 64 * 255 / 128 = 127. A channel must not exceed its alpha, or the result
// would spill into its neighbour's bits.
std::uint32_t withStraightAlpha(std::uint32_t pixel) {
  const std::uint32_t alpha = pixel >> 24;
  // Also keeps the division below from dividing by zero.
  if (alpha == 0) return 0;
  const auto channel = [&](int shift) { return (pixel >> shift & 0xFF) * 255 / alpha << shift; };
  return alpha << 24 | channel(16) | channel(8) | channel(0);
}

}  // namespace

// The order of the members matters: they are destroyed from last to first, so the texture goes
// before its renderer, the renderer before its window, and the video subsystem ends last.
struct SdlWindow::Parts {
  Video video;
  Owned<SDL_Window, SDL_DestroyWindow> window;
  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;
  Owned<SDL_Texture, SDL_DestroyTexture> texture;
  Owned<SDL_Cursor, SDL_FreeCursor> hand;
};

SdlWindow::SdlWindow(const std::string& title) : parts_(std::make_unique<Parts>()) {
  if (fellBackOnNoDisplay()) fail("there is no display");
  const double scale = openingScale();
  parts_->window.reset(
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       static_cast<int>(std::lround(kPage.width * scale)),
                       static_cast<int>(std::lround(kPage.height * scale)),
                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
  if (!parts_->window) fail(SDL_GetError());
  SDL_Window* window = parts_->window.get();
  SDL_SetWindowMinimumSize(window, 400, 240);
  parts_->renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC));
  if (!parts_->renderer) fail(SDL_GetError());
  // This may fail without harm: setHandCursor() then keeps to the default cursor.
  parts_->hand.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND));
  SDL_StopTextInput();
  SDL_ShowWindow(window);
}

// Defined here because unique_ptr can only delete Parts where the type is complete.
SdlWindow::~SdlWindow() = default;

void SdlWindow::setIcon(const Picture& icon) {
  Bitmap bitmap = decode(icon);
  if (bitmap.empty()) return;
  for (std::uint32_t& pixel : bitmap.pixels()) pixel = withStraightAlpha(pixel);
  // The surface borrows the bitmap's pixels, so the bitmap must outlive it. Being declared later,
  // the surface is freed first.
  const Owned<SDL_Surface, SDL_FreeSurface> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels().data(), bitmap.width(), bitmap.height(),
                                         32, bitmap.rowBytes(), SDL_PIXELFORMAT_ARGB8888));
  SDL_SetWindowIcon(parts_->window.get(), surface.get());
}

void SdlWindow::setHandCursor(bool hand) {
  SDL_Cursor* wanted = hand && parts_->hand ? parts_->hand.get() : SDL_GetDefaultCursor();
  if (wanted != SDL_GetCursor()) SDL_SetCursor(wanted);
}

void SdlWindow::present(const Bitmap& frame, const Rect& changed) {
  SDL_Renderer* renderer = parts_->renderer.get();
  Rect update = changed.intersected({0, 0, 1.0 * frame.width(), 1.0 * frame.height()});
  // The first call makes the texture at the frame's size. Its content is undefined until written,
  // so the whole frame is uploaded whatever `changed` says.
  if (!parts_->texture) {
    parts_->texture.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_XRGB8888,
                                            SDL_TEXTUREACCESS_STATIC, frame.width(),
                                            frame.height()));
    update = {0, 0, 1.0 * frame.width(), 1.0 * frame.height()};
  }
  if (!update.empty()) {
    const SDL_Rect area{static_cast<int>(update.x), static_cast<int>(update.y),
                        static_cast<int>(update.width), static_cast<int>(update.height)};
    // Points at the area's first pixel, and the frame's row length leads on to the next row. In a
    // frame 100 pixels wide, an area at x = 5, y = 2 starts at index 205.
    SDL_UpdateTexture(parts_->texture.get(), &area,
                      &frame.pixels()[static_cast<std::size_t>(area.y) * frame.width() + area.x],
                      frame.rowBytes());
  }
  // Drawn even when nothing changed, because the renderer's back buffer need not survive a
  // present.
  SDL_RenderCopy(renderer, parts_->texture.get(), nullptr, nullptr);
  SDL_RenderPresent(renderer);
}

Point SdlWindow::size() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(parts_->window.get(), &width, &height);
  // Never below 1, since mouse positions are divided by this size.
  return {std::max<double>(1, width), std::max<double>(1, height)};
}

bool SdlWindow::minimised() const {
  return (SDL_GetWindowFlags(parts_->window.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

Elapsed SdlWindow::refreshPeriod() const {
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(parts_->window.get()), &mode);
  // A display that does not tell its rate counts as 60 Hz; at 50 Hz the period is 20 ms.
  return Elapsed{std::chrono::seconds(1)} / (mode.refresh_rate > 0 ? mode.refresh_rate : 60);
}

}  // namespace latchkey::platform
