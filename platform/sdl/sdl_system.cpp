/*
 * Answers from SDL and the C library, with a fixed day winning over the calendar; only the normal
 * idle mode lets the screen saver run.
 */
#include "platform/sdl/sdl_system.h"

#include <SDL.h>

#include <ctime>

namespace latchkey::platform {

std::string SdlSystem::osName() const { return SDL_GetPlatform(); }

int SdlSystem::dayOfMonth() const {
  if (fixedDay_) return *fixedDay_;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // Falls back on the first of the month if the local time cannot be worked out.
  return localtime_r(&now, &local) != nullptr ? local.tm_mday : 1;
}

void SdlSystem::setIdleMode(IdleMode mode) {
  if (mode == IdleMode::normal) {
    SDL_EnableScreenSaver();
  } else {
    SDL_DisableScreenSaver();
  }
}

}  // namespace latchkey::platform
