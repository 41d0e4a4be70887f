#pragma once

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/sound_format.h"

namespace latchkey::synth {

using platform::kSampleRate;

// One channel's samples.
using Signal = std::vector<double>;

inline std::size_t samplesIn(double seconds) {
  return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

// A loop carries whatever runs past its end round to its start, and so has no seam.
enum class Ending { fades, loops };

// A stereo recording of a fixed length.
struct Track {
  Track(double seconds, Ending how)
      : ending(how), left(samplesIn(seconds)), right(samplesIn(seconds)) {}

  // Mixes in a sound from `start` seconds on. `pan` runs from -1, left, to 1, right.
  void add(const Signal& sound, double start, double gain, double pan = 0);

  // A 16-bit WAV file whose loudest sample is `peak` of full scale.
  std::string wav(double peak) const;

  Ending ending;
  Signal left;
  Signal right;
};

}  // namespace latchkey::synth
