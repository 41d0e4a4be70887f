#pragma once

#include <cstdint>

#include "platform/asset.h"

namespace latchkey::platform {

// Names one playback. The default names none, and a finished playback's handle stays harmless.
enum class Playback : std::uint64_t { none = 0 };

enum class Repeat { once, forever };

class Audio {
 public:
  virtual ~Audio() = default;

  // `sound` is a WAV file; `volume` runs from 0 to 1.
  virtual Playback play(const AssetRef& sound, double volume, Repeat repeat) = 0;
  virtual void stop(Playback playback) = 0;
  virtual void stopAll() = 0;
};

}  // namespace latchkey::platform
