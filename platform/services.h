#pragma once

#include "platform/adverts.h"
#include "platform/audio.h"
#include "platform/browser.h"
#include "platform/debug_console.h"
#include "platform/network.h"
#include "platform/store.h"
#include "platform/system.h"

namespace latchkey::platform {

// All that the game can reach of the outside world. The services outlive the game.
struct Services {
  Stores& stores;
  Audio& audio;
  Browser& browser;
  DebugConsole& console;
  Network& network;
  System& system;
  Adverts* adverts = nullptr;  // null where the device has no advertising service
};

}  // namespace latchkey::platform
