/*
 * Passes an address to SDL's opener only when isHttpsAddress accepts it; any other is dropped
 * without a report.
 */
#include "platform/sdl/sdl_browser.h"

#include <SDL.h>

#include <string>

#include "platform/https.h"

namespace latchkey::platform {

SdlBrowser::SdlBrowser() : opener_(SDL_OpenURL) {}

void SdlBrowser::open(std::string_view address) {
  if (isHttpsAddress(address)) opener_(std::string(address).c_str());
}

}  // namespace latchkey::platform
