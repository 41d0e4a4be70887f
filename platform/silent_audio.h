#pragma once

#include "platform/audio.h"

namespace latchkey::platform {

// For front ends that make no sound.
class SilentAudio final : public Audio {
 public:
  Playback play(const AssetRef& /*sound*/, double /*volume*/, Repeat /*repeat*/) override {
    return Playback::none;
  }
  void stop(Playback /*playback*/) override {}
  void stopAll() override {}
};

}  // namespace latchkey::platform
