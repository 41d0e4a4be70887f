#pragma once

#include <filesystem>
#include <istream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/configuration.h"
#include "platform/curl/curl_network.h"
#include "platform/raster/raster_canvas.h"
#include "platform/sdl/sdl_system.h"
#include "platform/silent_audio.h"
#include "platform/sqlite/sqlite_stores.h"
#include "shell/main.h"

namespace latchkey::drive {

// The real game on a virtual clock, without display or sound. The commands are those of
// docs/driver.md. Destroying it closes the game in the ordinary way.
class Driver {
 public:
  struct Options {
    std::filesystem::path assetsFolder;
    std::filesystem::path dataFolder;
    std::optional<int> dayOfMonth;  // stands in for the calendar
    app::Environment environment = app::processEnvironment;
  };

  // Throws std::runtime_error when the assets are missing.
  Driver(const Options& options, platform::DebugConsole& console);

  // Carries out one line. The answer has "ok", and "error" when that is false.
  nlohmann::json run(const std::string& line);

  // Whether the player has quit. Every command fails from then on.
  bool exited() const { return system_.exitAsked(); }
  const shell::Main& game() const { return game_; }
  // Draws a frame, as a window would.
  void draw();
  // What the player sees, as `shot` writes it.
  const platform::Bitmap& picture();

 private:
  // Names the pages that a real browser would open.
  struct ConsoleBrowser final : platform::Browser {
    explicit ConsoleBrowser(platform::DebugConsole& output) : console(output) {}
    void open(std::string_view address) override { console.print("open " + std::string(address)); }

    platform::DebugConsole& console;
  };

  // Throws std::runtime_error when the command fails.
  nlohmann::json carryOut(const std::string& command, std::istream& arguments);
  void pointer(platform::PointerAction action, Point at);
  void backKey();
  void wait(platform::Elapsed length);
  void settle();
  void shot(const std::filesystem::path& file);
  void endTurn();

  app::Configuration configuration_;
  shell::Assets assets_;
  platform::RasterCanvas canvas_;
  platform::SqliteStores stores_;
  platform::SilentAudio audio_;
  ConsoleBrowser browser_;
  platform::CurlNetwork network_;
  platform::SdlSystem system_;
  shell::Main game_;
};

}  // namespace latchkey::drive
