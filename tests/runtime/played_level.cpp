/*
 * Implements the fixture by which tests play a level as a player would, by pointer and clock.
 * Names are resolved to nodes on the stage, nodes to points, and points to presses, so a tap lands
 * on whatever lies at that place. The stores belong to the fixture and not to the level, which is
 * why progress is still there when host loads the level again. A failed lookup throws and ends the
 * test, while a failed ASSERT leaves just the helper it stands in.
 */
#include "tests/runtime/played_level.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/puzzle_kinds.h"
#include "stage/leaves.h"
#include "tests/support/files.h"

namespace latchkey::runtime {
namespace {

template <typename T>
T sound(Result<T> loaded) {
  // It also runs in the constructor's initialiser list, where an ASSERT cannot be used, so a fault
  // is thrown.
  if (!loaded) throw std::runtime_error(loaded.fault().text());
  return std::move(*loaded);
}

}  // namespace

std::string fixtureBytes(const std::string& name) {
  return test::readFile(LATCHKEY_BUILD_DIR "/fixtures/" + name + ".pack");
}

PlayedLevel::PlayedLevel(std::string fixture)
    : fixture_(std::move(fixture)),
      chrome_(sound(loadPackage(test::readFile(LATCHKEY_BUILD_DIR "/assets/chrome.pack")))) {}

void PlayedLevel::host() {
  if (level_) level_->node().remove();
  const LevelLinks links{.walkthrough = "walkthrough", .home = "home", .developer = "developer"};
  level_ =
      &LevelRoot::mount(stage_.root(), sound(loadLevel(fixtureBytes(fixture_), PuzzleKinds::kit())),
                        1, {stores_, audio_, browser_, console_, chrome_, links}, parent_);
  stage_.endTurn();
}

void PlayedLevel::start(const std::string& button) {
  host();
  tap(button);
  wait(1ms);
  // Drops the sounds of the start, so a test's first record begins with its own taps.
  sounds();
}

stage::Node* PlayedLevel::find(const std::string& path) const {
  stage::Node* found = nullptr;
  stage_.root().visit([&](stage::Node& each) {
    // Once a showing match is found the rest are passed over; until then a later hidden match
    // replaces an earlier one.
    if (each.name().empty() || each.isScenery() || (found && found->onShow())) return;
    // The slash in front of both makes whole names match: "s1" finds "puzz/s1" but not "puzz/ss1".
    if (("/" + each.path()).ends_with("/" + path)) found = &each;
  });
  return found;
}

stage::Node& PlayedLevel::node(const std::string& path) const {
  stage::Node* found = find(path);
  if (!found) throw std::runtime_error("there is no " + path + " in " + view());
  return *found;
}

bool PlayedLevel::shows(const std::string& path) const {
  const stage::Node* found = find(path);
  return found && found->onShow();
}

int PlayedLevel::frame(const std::string& path) const {
  return dynamic_cast<stage::Clip&>(node(path)).frame();
}

std::vector<int> PlayedLevel::frames(const std::string& prefix) const {
  std::vector<int> all;
  // Hidden parts count too, and the first missing number ends the list: with s1, s2 and s4 it has
  // two entries.
  for (int k = 1; find(numbered(prefix, k)); ++k) all.push_back(frame(numbered(prefix, k)));
  return all;
}

std::string PlayedLevel::text(const std::string& path) const {
  return dynamic_cast<stage::TextField&>(node(path)).text();
}

bool PlayedLevel::isSet(const std::string& flag) {
  const bool set = std::ranges::count(level_->flagsSet(), flag) > 0;
  // A flag absent from the store counts as false. A mismatch fails the test, but the level's own
  // answer is still returned.
  EXPECT_EQ(store().getAs<bool>(flag).value_or(false), set) << flag << " in the store";
  return set;
}

int PlayedLevel::held(int item) const {
  for (const Stack& stack : level_->stacks()) {
    if (stack.item == item) return stack.count;
  }
  return 0;
}

std::vector<std::string> PlayedLevel::sounds() {
  std::vector<std::string> names;
  // The exchange empties the record as it is read. A sound is named by its asset in the chrome
  // package, and one that is not there is left out.
  for (const auto& played : std::exchange(audio_.plays, {})) {
    for (const auto& [name, asset] : chrome_.sounds) {
      if (asset == played.sound) names.push_back(name);
    }
  }
  return names;
}

void PlayedLevel::tap(const std::string& path) {
  const Point point = centreOf(path);
  stage_.press(point);
  stage_.release(point);
}

void PlayedLevel::tapEach(std::initializer_list<std::string> paths) {
  for (const std::string& path : paths) tap(path);
}

void PlayedLevel::drag(Point from, Point to) {
  stage_.press(from);
  stage_.move(to);
  stage_.release(to);
}

void PlayedLevel::drop(int item, const std::string& path) {
  const auto stacks = level_->stacks();
  const auto slot = std::ranges::find(stacks, item, &Stack::item);
  ASSERT_NE(slot, stacks.end()) << "item " << item << " is not held";
  // Stacks count from 0 and slots from 1, so the third stack is dragged from pos3.
  drag(centreOf(numbered("pos", static_cast<int>(slot - stacks.begin()) + 1)), centreOf(path));
}

void PlayedLevel::settle() {
  for (int frames = 0; stage_.busy(); ++frames) {
    // The limit of 1000 frames turns an endless animation into a failure instead of a hang.
    ASSERT_LT(frames, 1000) << "the level never comes to rest";
    wait(stage::kFrameTime);
  }
}

void PlayedLevel::play(std::initializer_list<std::string> paths) {
  for (const std::string& path : paths) {
    tap(path);
    settle();
  }
}

void PlayedLevel::revisit() {
  // The label is read first because going back changes the view; the same label names the element
  // that leads in again.
  const std::string label = view();
  tap("backbtn");
  ASSERT_NE(view(), label);
  tap(label);
}

}  // namespace latchkey::runtime
