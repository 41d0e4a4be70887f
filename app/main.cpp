#include "shell/main.h"

#include <iostream>

#include "app/assets.h"
#include "app/configuration.h"
#include "platform/sdl/event_loop.h"
#include "platform/sdl/folders.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_browser.h"
#include "platform/stderr_console.h"

#ifdef __SANITIZE_ADDRESS__
// SDL's desktop services lose a buffer of D-Bus's at exit, which would fail every sanitized run.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif

namespace latchkey {
namespace {

void play() {
  platform::SdlWindow window("Latchkey");
  const std::filesystem::path folder = platform::findAssetsFolder();
  const app::Configuration configuration = app::readConfiguration(folder);
  const shell::Assets assets = app::loadAssets(folder);
  window.setIcon(app::windowIcon(assets));

  platform::RasterCanvas canvas(folder);
  // What goes wrong with a store is always told; the game's own debug lines only when asked for.
  platform::StderrConsole warnings;
  platform::StderrConsole console(configuration.debugLines);
  platform::SqliteStores stores(platform::userDataFolder(), warnings);
  platform::SdlAudio audio;
  platform::SdlBrowser browser;
  platform::CurlNetwork network(configuration.caFile);
  platform::SdlSystem system;

  shell::Main game({stores, audio, browser, console, network, system}, configuration.shell, assets);
  platform::runEventLoop(game, {window, canvas, stores, network, system});
}

}  // namespace
}  // namespace latchkey

int main() {
  try {
    latchkey::play();
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "latchkey: " << error.what() << '\n';
    return 1;
  }
}
