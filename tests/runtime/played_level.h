#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/memory_stores.h"
#include "runtime/level_root.h"
#include "stage/clip.h"
#include "stage/stage.h"
#include "tests/runtime/fake_parent.h"
#include "tests/support/recorders.h"

namespace latchkey::runtime {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// The bytes of a package of fixtures/.
std::string fixtureBytes(const std::string& name);

// A fixture level on a stage, played by pointer. Elements are named by the end of their path, such
// as "puzz/s1". Time passes only where a function says so.
class PlayedLevel : public testing::Test {
 protected:
  // The level's store has the fixture's name.
  explicit PlayedLevel(std::string fixture);

  // Loads the level afresh, as far as its start menu.
  void host();
  void start(const std::string& button = "play_btn");
  // Leaves the level at once, loads it again and continues.
  void resume() { start("continue_btn"); }

  // Null when there is none; one that shows is preferred.
  stage::Node* find(const std::string& path) const;
  stage::Node& node(const std::string& path) const;
  Point centreOf(const std::string& path) const { return node(path).bounds().centre(); }
  bool shows(const std::string& path) const;
  int frame(const std::string& path) const;
  // Of the parts `prefix`1, `prefix`2 and so on.
  std::vector<int> frames(const std::string& prefix) const;
  std::string text(const std::string& path) const;
  std::string view() const { return std::string(level_->gameMc().label()); }
  bool locked() const { return level_->locked(); }
  // Also checks that the game and its store agree.
  bool isSet(const std::string& flag);
  int held(int item) const;
  // The names of the effects played since the last call.
  std::vector<std::string> sounds();
  platform::MemoryStore& store() { return stores_.open(fixture_); }

  void tap(const std::string& path);
  void tapEach(std::initializer_list<std::string> paths);
  void drag(Point from, Point to);
  // Drags an item from its slot.
  void drop(int item, const std::string& path);
  void wait(stage::Duration time) { stage_.advance(time); }
  // Waits until nothing moves.
  void settle();
  // Taps each, and settles after each.
  void play(std::initializer_list<std::string> paths);
  // Goes back, and into the same zoom view again.
  void revisit();

  std::string fixture_;
  platform::MemoryStores stores_;
  test::RecordingAudio audio_;
  test::RecordingBrowser browser_;
  test::RecordingConsole console_;
  FakeParent shell_;
  LevelParent* parent_ = &shell_;
  Package chrome_;
  stage::Stage stage_;
  LevelRoot* level_ = nullptr;
};

// Starts in the first room of the fixture that holds every family.
class Kit : public PlayedLevel {
 protected:
  static constexpr int kKey = 1;  // object1
  static constexpr int kGem = 2;  // object10 to object12
  static constexpr int kBar = 3;  // object3
  static constexpr int kPrize = 4;

  Kit() : PlayedLevel("kit") { start(); }
};

// Starts in the first room of the fixture with rooms, close-ups and hints.
class House : public PlayedLevel {
 protected:
  House() : PlayedLevel("house") { start(); }
};

}  // namespace latchkey::runtime
