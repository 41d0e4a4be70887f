#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/temporary_folder.h"
#include "shell/main.h"
#include "tests/support/fake_platform.h"
#include "tools/drive/driver.h"

namespace latchkey::test {

inline constexpr std::string_view kAssetsFolder = LATCHKEY_BUILD_DIR "/assets";

// The package of tests/shell/level11.
std::string smallLevel();

// Plays the shell by the paths of its elements. Touching one that a finger cannot reach throws.
class Player {
 public:
  virtual ~Player() = default;

  virtual const shell::Main& game() const = 0;
  virtual void press(Point at) = 0;
  virtual void release(Point at) = 0;
  virtual void back() = 0;
  virtual void settle() = 0;

  // Lets no time pass.
  void touch(std::string_view path);
  void tap(std::string_view path);
  Point pointOn(std::string_view path) const;

  // From the splash page.
  void goToGrid();
  // Turns to the page of that level's button, and gives its path.
  std::string turnTo(int level);
  // From the start menu of the small level, up to the last moment before it ends.
  void openExit();

  std::string page() const { return std::string(game().page()); }
  bool shows(std::string_view path) const { return find(path) != nullptr; }
  bool canTouch(std::string_view path) const;
  int frameOf(std::string_view path) const;
  std::string textOf(std::string_view path) const;
  // The language of the first text in an element.
  int languageOf(std::string_view path) const;
  const stage::Node& element(std::string_view path) const;

 private:
  const stage::Node* find(std::string_view path) const;
};

// The shell in a world that the test scripts. Each input is one turn, and ends in a commit.
class ScriptedGame : public Player {
 public:
  ScriptedGame();

  // Starts the app, or starts it again on what has been committed.
  void start();
  // Presses a level's button, and delivers the small level to it.
  void host(int level);
  void wait(platform::Elapsed length);
  platform::MemoryStore& record() { return world.stores.open("room1"); }

  shell::Main& app() { return *app_; }
  const shell::Main& game() const override { return *app_; }
  void press(Point at) override;
  void release(Point at) override;
  void back() override;
  void settle() override;

  FakePlatform world;
  shell::Settings settings;
  std::function<void()> afterEachTurn = [] {};

 private:
  void endTurn();

  shell::Assets assets_;
  std::optional<shell::Main> app_;
};

// The shell on the real stores and network, through the driver's commands.
class DrivenGame : public Player {
 public:
  void start();
  // Throws when the command fails.
  nlohmann::json run(const std::string& command);
  bool printed(std::string_view start) const;

  const shell::Main& game() const override { return driver->game(); }
  void press(Point at) override;
  void release(Point at) override;
  void back() override { run("back"); }
  void settle() override { run("settle"); }

  platform::TemporaryFolder data;
  std::filesystem::path assetsFolder = kAssetsFolder;
  std::map<std::string, std::string> environment;
  RecordingConsole console;
  std::optional<drive::Driver> driver;
};

}  // namespace latchkey::test
