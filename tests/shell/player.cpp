/*
 * Drives the game by the paths of its elements, for tests. The helpers are written once over a few
 * virtual calls that press, release and settle, and two games supply these: one hands the input
 * straight to the app in a scripted world, the other turns it into text commands for the driver. A
 * path becomes an element, the element a point that can be reached, and the press and release go
 * there. Either game must be started before its first input, as the app and the driver are built
 * only then.
 */
#include "tests/shell/player.h"

#include <stdexcept>

#include "app/assets.h"
#include "platform/sha256.h"
#include "shell/panel.h"
#include "stage/hit_test.h"
#include "stage/leaves.h"
#include "tests/support/files.h"

namespace latchkey::test {
namespace {

using namespace std::chrono_literals;

std::string wordsOf(Point at) { return std::to_string(at.x) + " " + std::to_string(at.y); }

}  // namespace

std::string smallLevel() { return readFile(LATCHKEY_BUILD_DIR "/tests/level11.pack"); }

void Player::touch(std::string_view path) {
  // Found once, before the press, so that the release lands on the same point even if the press
  // moves or hides the element.
  const Point at = pointOn(path);
  press(at);
  release(at);
}

void Player::tap(std::string_view path) {
  touch(path);
  settle();
}

Point Player::pointOn(std::string_view path) const {
  const auto at = stage::pointOn(element(path));
  if (!at) throw std::runtime_error(std::string(path) + " is out of reach");
  return *at;
}

void Player::goToGrid() {
  settle();
  tap("continue_btn");
  tap("langpanel/nexttxt");
}

// Uses where the button lies, even off the page, to choose the way: at x = -300 it taps prevlevel,
// at 1200 nextlevel. A level without a button on show ends in the throw from element.
std::string Player::turnTo(int level) {
  std::string button = "dragger/dragger/S" + std::to_string(level);
  while (!canTouch(button)) tap(element(button).bounds().x < 400 ? "prevlevel" : "nextlevel");
  return button;
}

void Player::openExit() {
  tap("gameMc/play_btn");
  tap("gameMc/object1");
  touch("gameMc/open1/mc");
}

bool Player::canTouch(std::string_view path) const {
  return shows(path) && stage::pointOn(element(path));
}

int Player::frameOf(std::string_view path) const {
  return dynamic_cast<const stage::Clip&>(element(path)).frame();
}

std::string Player::textOf(std::string_view path) const {
  return dynamic_cast<const stage::TextField&>(element(path)).text();
}

int Player::languageOf(std::string_view path) const {
  // Stays 0 until the first match, which later ones cannot replace. An element without such a text
  // gives 0.
  int language = 0;
  element(path).visit([&](const stage::Node& node) {
    if (language == 0 && shell::isLanguageTextClip(node)) {
      language = dynamic_cast<const stage::Clip&>(node).frame();
    }
  });
  return language;
}

const stage::Node& Player::element(std::string_view path) const {
  const stage::Node* found = find(path);
  if (!found) throw std::runtime_error(std::string(path) + " is not shown");
  return *found;
}

const stage::Node* Player::find(std::string_view path) const {
  const stage::Node* found = nullptr;
  game().stage().root().visit([&](const stage::Node& node) {
    // The visit does not stop at a match, so of two nodes with the same path the one visited last
    // is returned.
    if (!node.name().empty() && !node.isScenery() && node.onShow() && node.path() == path) {
      found = &node;
    }
  });
  return found;
}

ScriptedGame::ScriptedGame()
    : settings(app::readConfiguration(kAssetsFolder).shell),
      assets_(app::loadAssets(kAssetsFolder)) {
  world.system.day = 15;
  settings.probeUrl.clear();
  settings.levelServer = "https://levels.test/";
  const std::string digest = platform::sha256Hex(smallLevel());
  // One digest for levels 11 to 70, so that host can deliver the same small pack to whichever was
  // pressed.
  for (int level = 11; level <= 70; ++level) settings.levelDigests[level] = digest;
}

void ScriptedGame::start() {
  // Comes before the new app is built, which must read only what endTurn has committed.
  if (app_) world.stores.crash();
  app_.emplace(world.services(), settings, assets_);
  endTurn();
}

void ScriptedGame::host(int level) {
  touch(turnTo(level));
  // Takes the newest fetch for the one that the touch set off, so the level must be one the app
  // still has to download.
  world.network.fetches.back().complete(smallLevel());
  endTurn();
}

void ScriptedGame::wait(platform::Elapsed length) {
  app_->advance(length);
  endTurn();
}

void ScriptedGame::press(Point at) {
  app_->pointer(platform::PointerAction::press, at);
  endTurn();
}

void ScriptedGame::release(Point at) {
  app_->pointer(platform::PointerAction::release, at);
  endTurn();
}

void ScriptedGame::back() {
  app_->backKey();
  endTurn();
}

// Jumps straight to each next task. Repeating timers and looping clips do not count as busy, so
// they cannot keep this going.
void ScriptedGame::settle() {
  while (app_->stage().busy()) wait(app_->stage().timeToNextTask().value_or(0s));
}

void ScriptedGame::endTurn() {
  // Committed before the hook runs, so that a hook which starts the app again finds this turn
  // saved.
  world.stores.commit();
  afterEachTurn();
}

void DrivenGame::start() {
  const auto lookUp = [this](const std::string& name) {
    const auto found = environment.find(name);
    return found == environment.end() ? std::nullopt : std::optional(found->second);
  };
  driver.emplace(drive::Driver::Options{assetsFolder, data.path(), 15, lookUp}, console);
}

nlohmann::json DrivenGame::run(const std::string& command) {
  nlohmann::json answer = driver->run(command);
  // An answer without "ok" yields null here, and so counts as a failure too.
  if (answer["ok"] != true) throw std::runtime_error(command + ": " + answer.dump());
  return answer;
}

bool DrivenGame::printed(std::string_view start) const {
  return std::any_of(console.lines.begin(), console.lines.end(),
                     [start](const std::string& line) { return line.starts_with(start); });
}

void DrivenGame::press(Point at) { run("press " + wordsOf(at)); }

void DrivenGame::release(Point at) { run("release " + wordsOf(at)); }

}  // namespace latchkey::test
