/*
 * Plays sounds on SDL_mixer's channels, opening the device at the first sound. Each start gets a
 * new number, so stopping an old playback cannot halt a later sound on the same channel. Samples
 * are shared between the loaded sounds and the channels, so they outlive their asset while a
 * channel still holds them.
 */
#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/sound_format.h"

namespace latchkey::platform {
namespace {

constexpr int kBufferFrames = 512;  // 21 ms
constexpr int kAnyChannel = -1;

}  // namespace

SdlAudio::~SdlAudio() {
  if (device_ != Device::open) return;
  // Both holders let go of their samples first, as chunks have to be freed while the mixer is
  // still open.
  channels_ = {};
  loaded_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Playback SdlAudio::play(const AssetRef& sound, double volume, Repeat repeat) {
  if (!sound || !ready()) return Playback::none;
  const auto samples = load(sound);
  // Negative when all channels are busy; the new sound is then dropped and none is cut off.
  const int channel = Mix_GroupAvailable(kAnyChannel);
  if (!samples || channel < 0) return Playback::none;

  Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME)));
  if (Mix_PlayChannel(channel, samples.get(), repeat == Repeat::forever ? -1 : 0) < 0) {
    return Playback::none;
  }
  // Replaced only now that the new sound has started, which lets go of the samples the channel
  // held before.
  channels_.at(channel) = {Playback{++playbacks_}, samples};
  return Playback{playbacks_};
}

void SdlAudio::stop(Playback playback) {
  if (playback == Playback::none) return;
  for (int channel = 0; channel < std::ssize(channels_); ++channel) {
    if (channels_.at(channel).playback == playback) Mix_HaltChannel(channel);
  }
}

void SdlAudio::stopAll() {
  if (device_ == Device::open) Mix_HaltChannel(kAnyChannel);
}

bool SdlAudio::ready() {
  if (device_ != Device::untried) return device_ == Device::open;
  // Set before trying, so any failure below is final and later sounds do not try the device again.
  device_ = Device::missing;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(static_cast<int>(channels_.size()));
  device_ = Device::open;
  return true;
}

std::shared_ptr<Mix_Chunk> SdlAudio::load(const AssetRef& sound) {
  // Must precede the lookup: entries are keyed by address, and a new asset at a freed address
  // would otherwise get the old one's samples.
  std::erase_if(loaded_, [](const auto& each) { return each.second.source.expired(); });
  const auto [entry, isNew] = loaded_.try_emplace(sound.get(), Loaded{sound, nullptr});
  // A sound that fails to load keeps its empty entry, so it is not read again while its asset
  // lives.
  if (isNew) {
    const std::string file = sound->read();
    // The mixer would try any format that it knows; a package's sounds are only ever WAV.
    if (file.starts_with("RIFF")) {
      entry->second.samples = {
          Mix_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1),
          Mix_FreeChunk};
    }
  }
  return entry->second.samples;
}

}  // namespace latchkey::platform
