#pragma once

#include <string>

#include "platform/audio.h"
#include "platform/browser.h"
#include "platform/debug_console.h"
#include "platform/store.h"
#include "runtime/package.h"

namespace latchkey::runtime {

// The store that holds the player's progress, which no level may claim as its own.
inline constexpr std::string_view kProgressStoreName = "room1";

// The outside pages that a level's buttons open. A package cannot name an address itself.
struct LevelLinks {
  std::string walkthrough;  // of this level
  std::string home;
  std::string otherSite;
  std::string developer;
  std::string twitter;
  std::string google;
  std::string facebook;
};

// What a level needs besides its own package. All that is referred to outlives the level.
struct LevelServices {
  platform::Stores& stores;
  platform::Audio& audio;
  platform::Browser& browser;
  platform::DebugConsole& console;
  const Package& chrome;  // the art and the sounds that all levels share
  LevelLinks links;
};

}  // namespace latchkey::runtime
