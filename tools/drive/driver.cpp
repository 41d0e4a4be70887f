/*
 * Plays the game from text commands, one line at a time. `run` splits off the command word,
 * `carryOut` parses the rest and acts on the game, and failures come back as JSON answers. Input
 * and each step of time finish with `endTurn`, which polls the network and commits the stores.
 * Game time moves only through `wait`, which `settle` repeats until stage and network are quiet.
 */
#include "tools/drive/driver.h"

#include <array>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "app/assets.h"
#include "platform/raster/codecs.h"
#include "tools/drive/state.h"

namespace latchkey::drive {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using platform::Elapsed;
using platform::PointerAction;

constexpr Elapsed kLongestSettle = 30s;
constexpr Elapsed kLongestWait = 24h;
constexpr Elapsed kNetworkStep = 2ms;

// Exactly so many numbers, and nothing after them.
template <size_t count>
std::array<double, count> numbersOf(std::istream& arguments) {
  std::array<double, count> numbers{};
  for (double& number : numbers) arguments >> number;
  // Too few numbers fail the stream; anything left over is caught by the extra read. For a point,
  // "10 20 30" leaves "30" and is refused.
  if (std::string more; !arguments || arguments >> more) {
    throw std::runtime_error("this command takes " + std::to_string(count) + " number(s)");
  }
  return numbers;
}

Point pointOf(std::istream& arguments) {
  const auto [x, y] = numbersOf<2>(arguments);
  return {x, y};
}

Elapsed lengthOf(std::istream& arguments) {
  const std::chrono::duration<double, std::milli> length(numbersOf<1>(arguments)[0]);
  // The range is checked while the length is still a floating-point number, so a huge value is
  // refused before it is rounded to an integer count.
  if (length < 0ms || length > kLongestWait) throw std::runtime_error("wait from 0 ms to a day");
  return std::chrono::round<Elapsed>(length);
}

}  // namespace

// The game is built last because it is given the services and the assets, and as the last member
// it is also destroyed first, while they still exist.
Driver::Driver(const Options& options, platform::DebugConsole& console)
    : configuration_(app::readConfiguration(options.assetsFolder, options.environment)),
      assets_(app::loadAssets(options.assetsFolder)),
      canvas_(options.assetsFolder),
      stores_(options.dataFolder, console),
      browser_(console),
      network_(configuration_.caFile),
      system_(options.dayOfMonth),
      game_({stores_, audio_, browser_, console, network_, system_}, configuration_.shell,
            assets_) {
  endTurn();
}

// Only runtime errors become answers; other exceptions pass through to the caller. What ran before
// the failure is not undone.
json Driver::run(const std::string& line) {
  std::istringstream words(line);
  std::string command;
  words >> command;
  try {
    json answer = carryOut(command, words);
    answer["ok"] = true;
    return answer;
  } catch (const std::runtime_error& error) {
    return {{"ok", false}, {"error", error.what()}};
  }
}

json Driver::carryOut(const std::string& command, std::istream& arguments) {
  if (exited()) throw std::runtime_error("the game has been quit");
  if (command == "press") {
    pointer(PointerAction::press, pointOf(arguments));
  } else if (command == "move") {
    pointer(PointerAction::move, pointOf(arguments));
  } else if (command == "release") {
    pointer(PointerAction::release, pointOf(arguments));
  } else if (command == "tap") {
    // The point is parsed once, before either event, so a bad tap never leaves the pointer
    // pressed. Press and release are separate turns.
    const Point at = pointOf(arguments);
    pointer(PointerAction::press, at);
    pointer(PointerAction::release, at);
  } else if (command == "wait") {
    wait(lengthOf(arguments));
  } else if (command == "shot") {
    std::string file;
    // Takes the rest of the line after the blanks, so a file name may contain spaces.
    std::getline(arguments >> std::ws, file);
    shot(file);
  } else if (command == "back") {
    backKey();
  } else if (command == "settle") {
    settle();
  } else if (command == "state") {
    return stateOf(game_);
  } else {
    throw std::runtime_error("unknown command \"" + command + "\"");
  }
  return json::object();
}

void Driver::pointer(PointerAction action, Point at) {
  system_.idleWatch().noteInput(game_);
  game_.pointer(action, at);
  endTurn();
}

void Driver::backKey() {
  system_.idleWatch().noteInput(game_);
  game_.backKey();
  endTurn();
}

// Cuts the time into steps of at most one frame: two and a half frames become two full steps and a
// half one. The body runs before the test, so a wait of 0 ms still makes one empty step and ends a
// turn.
void Driver::wait(Elapsed length) {
  do {
    const Elapsed step = std::min(length, stage::kFrameTime);
    game_.advance(step);
    system_.idleWatch().advance(step, game_);
    endTurn();
    length -= step;
  } while (length > 0ms);
}

// The limit is measured on the game's clock, not the real one. With the network idle nothing
// sleeps, so long animations pass as fast as they can be computed.
void Driver::settle() {
  const Elapsed deadline = game_.stage().now() + kLongestSettle;
  while (game_.stage().busy() || network_.busy()) {
    if (game_.stage().now() >= deadline) throw std::runtime_error("still busy after 30 s");
    // The network runs on the real clock, so the game's keeps pace with that while it works.
    if (network_.busy()) {
      std::this_thread::sleep_for(kNetworkStep);
      wait(kNetworkStep);
    } else {
      // Goes straight to the next scheduled task, or on by one frame when none is scheduled.
      wait(game_.stage().timeToNextTask().value_or(stage::kFrameTime));
    }
  }
}

void Driver::draw() {
  canvas_.beginFrame();
  game_.draw(canvas_);
  canvas_.endFrame();
}

// Draws first, so the picture shows the state after the latest command and not an earlier frame.
const platform::Bitmap& Driver::picture() {
  draw();
  return canvas_.frame();
}

void Driver::shot(const std::filesystem::path& file) {
  if (!platform::writePng(picture(), file)) {
    throw std::runtime_error("cannot write \"" + file.string() + "\"");
  }
}

// Polling comes first, so that whatever is stored during the poll is committed in the same turn.
void Driver::endTurn() {
  network_.poll();
  stores_.commit();
}

}  // namespace latchkey::drive
