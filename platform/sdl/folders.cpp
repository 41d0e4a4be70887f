/*
 * Finds the assets relative to the program and the user's save folder through SDL, whose returned
 * strings SdlText frees.
 */
#include "platform/sdl/folders.h"

#include <SDL.h>

#include <stdexcept>

#include "platform/owned.h"

namespace latchkey::platform {

using SdlText = Owned<char, SDL_free>;

std::filesystem::path findAssetsFolder() {
  const SdlText base(SDL_GetBasePath());
  // Without a base path from SDL, the search starts from the current directory.
  const std::filesystem::path program = base ? base.get() : ".";
  for (const char* place : {"assets", "../share/latchkey"}) {
    // With an error code, a place that cannot be examined counts as absent instead of throwing.
    std::error_code ignored;
    if (std::filesystem::is_directory(program / place, ignored)) {
      return (program / place).lexically_normal();
    }
  }
  throw std::runtime_error("cannot find the game's assets from " + program.string());
}

std::filesystem::path userDataFolder() {
  const SdlText folder(SDL_GetPrefPath("", "latchkey"));
  return folder ? folder.get() : "/dev/null";
}

}  // namespace latchkey::platform
