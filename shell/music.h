#pragma once

#include <utility>

#include "platform/audio.h"

namespace latchkey::shell {

// The background music, of which there is never more than one playback.
class Music {
 public:
  Music(platform::Audio& audio, platform::AssetRef sound)
      : audio_(audio), bgSound_(std::move(sound)) {}

  // Plays from the beginning, without end.
  void start() {
    stop();
    bgChannel_ = audio_.play(bgSound_, 1, platform::Repeat::forever);
  }
  void stop() { audio_.stop(std::exchange(bgChannel_, platform::Playback::none)); }

 private:
  platform::Audio& audio_;
  platform::AssetRef bgSound_;
  platform::Playback bgChannel_ = platform::Playback::none;
};

}  // namespace latchkey::shell
