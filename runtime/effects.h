#pragma once

#include "runtime/host.h"

namespace latchkey::runtime {

// A level's sound effects. They sound only when both the shell and the level have them on.
class Effects {
 public:
  explicit Effects(const Host& host) : host_(host) {}

  // An effect without a sound, such as "draw", is dropped.
  void playsound(std::string_view effect) {
    if (!host_.theParent || host_.theParent->soundfx() || pausemusic) return;
    const platform::AssetRef sound = host_.services.chrome.sound(effect);
    if (sound) subSoundChannel = host_.services.audio.play(sound, kVolume, platform::Repeat::once);
  }

  // Switching off also cuts the effect that was started last.
  void switchOff(bool off) {
    pausemusic = off;
    if (off) host_.services.audio.stop(subSoundChannel);
  }

 private:
  static constexpr double kVolume = 0.2;

  const Host& host_;
  bool pausemusic = false;                                        // the level's effects are off
  platform::Playback subSoundChannel = platform::Playback::none;  // the effect started last
};

}  // namespace latchkey::runtime
