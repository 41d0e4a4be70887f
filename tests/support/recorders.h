/*
 * Stands in for audio, browser, console and system, and keeps what it is given in public members
 * that a test reads afterwards. The system also answers questions, from values that the test may
 * set beforehand.
 */
#pragma once

// Outputs that only write down what they are asked to do.

#include <algorithm>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/browser.h"
#include "platform/debug_console.h"
#include "platform/system.h"

namespace latchkey::test {

class RecordingAudio final : public platform::Audio {
 public:
  struct Play {
    platform::AssetRef sound;
    double volume = 0;
    platform::Repeat repeat = platform::Repeat::once;
    bool stopped = false;
  };

  // The handle is the length of the list after adding, so the first play gets 1 and sits at index
  // 0. Entries are never removed here, so a handle keeps meaning the same play.
  platform::Playback play(const platform::AssetRef& sound, double volume,
                          platform::Repeat repeat) override {
    plays.push_back({sound, volume, repeat});
    return platform::Playback{plays.size()};
  }
  void stop(platform::Playback playback) override {
    const auto number = static_cast<std::size_t>(playback);
    // Zero and numbers beyond the list are ignored.
    if (number >= 1 && number <= plays.size()) plays[number - 1].stopped = true;
  }
  void stopAll() override {
    for (Play& each : plays) each.stopped = true;
  }

  // How many loops are sounding now.
  int loops() const {
    // Sounds played once are left out, because their natural end is not recorded and `stopped`
    // would stay false.
    return static_cast<int>(std::count_if(plays.begin(), plays.end(), [](const Play& each) {
      return each.repeat == platform::Repeat::forever && !each.stopped;
    }));
  }

  std::vector<Play> plays;
};

class RecordingBrowser final : public platform::Browser {
 public:
  void open(std::string_view address) override { opened.emplace_back(address); }

  std::vector<std::string> opened;
};

class RecordingConsole final : public platform::DebugConsole {
 public:
  void print(std::string_view line) override { lines.emplace_back(line); }

  std::vector<std::string> lines;
};

class RecordingSystem final : public platform::System {
 public:
  std::string osName() const override { return name; }
  int dayOfMonth() const override { return day; }
  // Only the latest threshold is kept, while the idle modes below keep their whole history.
  void setIdleThreshold(std::chrono::seconds threshold) override { idleThreshold = threshold; }
  void setIdleMode(platform::IdleMode mode) override { idleModes.push_back(mode); }
  // Returns to the caller, so a test can go on after the game has asked to quit.
  void exit() override { exited = true; }

  std::string name = "Linux";
  int day = 1;
  std::chrono::seconds idleThreshold{};
  std::vector<platform::IdleMode> idleModes;
  bool exited = false;
};

}  // namespace latchkey::test
