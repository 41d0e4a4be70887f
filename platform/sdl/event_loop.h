#pragma once

#include "platform/application.h"
#include "platform/curl/curl_network.h"
#include "platform/raster/raster_canvas.h"
#include "platform/sdl/sdl_system.h"
#include "platform/sdl/sdl_window.h"
#include "platform/sqlite/sqlite_stores.h"

namespace latchkey::platform {

// What the loop drives on the application's behalf.
struct FrontEnd {
  SdlWindow& window;
  RasterCanvas& canvas;
  SqliteStores& stores;
  CurlNetwork& network;
  SdlSystem& system;
};

// Runs until the window is closed or the application asks to exit. It sleeps while nothing changes.
void runEventLoop(Application& application, const FrontEnd& frontEnd);

}  // namespace latchkey::platform
