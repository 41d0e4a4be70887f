#pragma once

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/temporary_folder.h"
#include "tests/levels/phone.h"
#include "tests/support/recorders.h"
#include "tools/walk/walker.h"

namespace latchkey::test {

inline constexpr std::string_view kAssets = LATCHKEY_BUILD_DIR "/assets";

// The levels that have a walkthrough beside them.
inline std::vector<int> shippedLevels() {
  std::vector<int> levels;
  for (int level = 1; level <= 10; ++level) {
    if (std::filesystem::exists(walk::walkthroughOf(level))) levels.push_back(level);
  }
  return levels;
}

// How long a random run is: short, unless the environment asks for more.
inline int countFromEnvironment(const char* variable, int otherwise) {
  const char* asked = std::getenv(variable);
  return runtime::parseNumber(asked ? asked : "").value_or(otherwise);
}

// A data folder that starts as a copy of another, or empty.
struct DataFolder : platform::TemporaryFolder {
  explicit DataFolder(const std::filesystem::path& original) {
    if (!original.empty()) std::filesystem::copy(original, path());
  }
};

// The frame of the first visible element whose path ends in `name`, or 0.
inline int frameOf(walk::Hands& hands, const std::string& name) {
  for (const auto& element : hands.state()["elements"]) {
    if (element["path"].get<std::string>().ends_with("/" + name)) return element["frame"];
  }
  return 0;
}

// The bounds of the first visible element whose path ends in `pathEnd`.
inline std::optional<Rect> boundsOf(walk::Hands& hands, const std::string& pathEnd) {
  for (const auto& element : hands.state()["elements"]) {
    if (!element["path"].get<std::string>().ends_with("/" + pathEnd)) continue;
    const auto& box = element["bounds"];
    return Rect{box[0], box[1], box[2], box[3]};
  }
  return std::nullopt;
}

// The frames of `prefix`1 to `prefix``count`, as digits.
inline std::string framesOf(walk::Hands& hands, const std::string& prefix, int count) {
  std::string frames;
  for (int k = 1; k <= count; ++k)
    frames += std::to_string(frameOf(hands, runtime::numbered(prefix, k)));
  return frames;
}

// Whether a slot of the inventory holds the item.
inline bool holds(walk::Hands& hands, int item) {
  return std::ranges::any_of(hands.state()["inventory"],
                             [item](const auto& stack) { return stack["item"] == item; });
}

// A player in a shipped level: a new one, or one who continues from the files of another.
struct Playthrough {
  explicit Playthrough(int level, const std::filesystem::path& files = {})
      : data(files),
        steps(walk::readWalkthrough(walk::walkthroughOf(level))),
        walker(driver, kAssets, level) {
    walker.enterLevel();
  }

  // Plays the walkthrough up to its first step in `view`, and goes there.
  void playUpTo(const std::string& view) {
    for (; steps.at(next).view != view; ++next) walker.play(steps[next]);
    walker.goTo(view);
  }
  void playOn() {
    for (; next < steps.size(); ++next) walker.play(steps[next]);
  }
  // Buys the skip of the puzzle in view. The clock stands still from the press on the panel's OK,
  // so that what the skip does at once can be told from what follows.
  void buySkip() {
    hands.tap("skip");
    const Point ok = hands.pointOn("btnok");
    hands.run("tap " + std::to_string(ok.x) + " " + std::to_string(ok.y));
  }
  // Takes what the next step takes, without the rest of it, and moves on.
  void takeOnly() {
    walk::Step takes = steps.at(next++);
    std::erase_if(takes.commands, [](const auto& command) { return command.verb != "take"; });
    hands.run("settle");
    walker.play(takes);
  }

  DataFolder data;
  RecordingConsole console;
  drive::Driver driver{{kAssets, data.path()}, console};
  std::vector<walk::Step> steps;
  size_t next = 0;
  walk::Walker walker;
  walk::Hands& hands = walker.hands();
};

}  // namespace latchkey::test
