/*
 * Plays one level's walkthrough from the command line and tells by its exit code how it went: 0
 * when the level was finished, 1 when it was not or an exception ended the run, 2 for wrong
 * arguments. Each step is played in turn, and photographed if a folder was given.
 */
#include <iostream>
#include <span>

#include "platform/sdl/folders.h"
#include "platform/temporary_folder.h"
#include "tools/walk/walker.h"

namespace latchkey::walk {
namespace {

constexpr std::string_view kUsage =
    "usage: latchkey-walk LEVEL [FOLDER]\n"
    "Plays the level's walkthrough. With a folder, it leaves a picture there after every step.\n";

struct QuietConsole final : platform::DebugConsole {
  void print(std::string_view /*line*/) override {}
};

int run(std::span<char*> arguments) {
  // The first argument is the program's own name, so a level alone makes two and a folder makes
  // three.
  const auto level = arguments.size() > 1 ? runtime::parseNumber(arguments[1]) : std::nullopt;
  if (!level || arguments.size() > 3) {
    std::cerr << kUsage;
    return 2;
  }
  // Declared before the driver, and so destroyed after it.
  const platform::TemporaryFolder data;
  const auto assets = platform::findAssetsFolder();
  QuietConsole console;
  drive::Driver driver({assets, data.path()}, console);
  Walker walker(driver, assets, *level);
  walker.enterLevel();
  int count = 0;
  for (const Step& step : readWalkthrough(walkthroughOf(*level))) {
    walker.play(step);
    if (arguments.size() < 3) continue;
    std::filesystem::create_directories(arguments[2]);
    ++count;
    // The padding keeps the pictures in order of play when sorted by name, up to 99 steps.
    const std::string name = runtime::numbered(count < 10 ? "0" : "", count) + "-" + step.view;
    walker.hands().run("shot " + (std::filesystem::path(arguments[2]) / name).string() + ".png");
  }
  std::cout << (walker.finished() ? "finished\n" : "the level did not end\n");
  return walker.finished() ? 0 : 1;
}

}  // namespace
}  // namespace latchkey::walk

int main(int argc, char** argv) {
  try {
    return latchkey::walk::run({argv, static_cast<size_t>(argc)});
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
