#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>

#include "platform/audio.h"

struct Mix_Chunk;

namespace latchkey::platform {

// Opens the sound device for the first sound, so that it does not hold up the first frame. Without
// a device it stays silent.
class SdlAudio final : public Audio {
 public:
  SdlAudio() = default;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;
  ~SdlAudio() override;

  Playback play(const AssetRef& sound, double volume, Repeat repeat) override;
  void stop(Playback playback) override;
  void stopAll() override;

 private:
  enum class Device { untried, open, missing };
  struct Loaded {
    std::weak_ptr<const Asset> source;
    std::shared_ptr<Mix_Chunk> samples;  // null when the file is no sound
  };
  // The last playback begun on one of the mixer's channels.
  struct Channel {
    Playback playback = Playback::none;
    std::shared_ptr<Mix_Chunk> samples;
  };

  bool ready();
  std::shared_ptr<Mix_Chunk> load(const AssetRef& sound);

  Device device_ = Device::untried;
  std::map<const Asset*, Loaded> loaded_;
  std::array<Channel, 16> channels_;
  std::uint64_t playbacks_ = 0;
};

}  // namespace latchkey::platform
