/*
 * Mixes mono sounds into a stereo track of fixed length and writes it as a 16-bit WAV file. Sounds
 * are summed as doubles with no limit on their level, and wav scales the whole mix once. The
 * track's ending decides both where sound past the end goes and whether the end is faded.
 */
#include "tools/synth/track.h"

#include <algorithm>
#include <numbers>

namespace latchkey::synth {
namespace {

void appendLittleEndian(std::string& file, long number, int bytes) {
  // Lowest byte first: 300 in two bytes becomes 44, 1. Negative samples come out in two's
  // complement.
  for (int i = 0; i < bytes; ++i) file += static_cast<char>(number >> (8 * i));
}

std::string wavHeader(long frames) {
  constexpr long kFrameBytes = 4;
  std::string header = "RIFF";
  // The 36 counts the header bytes after this field: 4 + 24 + 8.
  appendLittleEndian(header, 36 + frames * kFrameBytes, 4);
  header += "WAVEfmt ";
  appendLittleEndian(header, 16, 4);  // the length of this chunk
  appendLittleEndian(header, 1, 2);   // uncompressed
  appendLittleEndian(header, 2, 2);   // channels
  appendLittleEndian(header, kSampleRate, 4);
  appendLittleEndian(header, kSampleRate * kFrameBytes, 4);
  appendLittleEndian(header, kFrameBytes, 2);
  appendLittleEndian(header, 16, 2);  // bits in a sample
  header += "data";
  appendLittleEndian(header, frames * kFrameBytes, 4);
  return header;
}

}  // namespace

void Track::add(const Signal& sound, double start, double gain, double pan) {
  // A quarter turn from left to right keeps the power steady: in the middle each side gets about
  // 0.71 of the gain.
  const double angle = (pan + 1) * std::numbers::pi / 4;
  const double leftGain = gain * std::cos(angle);
  const double rightGain = gain * std::sin(angle);
  std::size_t at = samplesIn(start);
  for (const double sample : sound) {
    if (at >= left.size() && ending == Ending::fades) return;
    at %= left.size();
    left[at] += sample * leftGain;
    right[at++] += sample * rightGain;
  }
}

std::string Track::wav(double peak) const {
  double loudest = 0;
  for (std::size_t i = 0; i < left.size(); ++i) {
    loudest = std::max({loudest, std::abs(left[i]), std::abs(right[i])});
  }
  const auto frames = std::ssize(left);
  std::string file = wavHeader(frames);
  for (long i = 0; i < frames; ++i) {
    // Only the last quarter fades, down to 0 at the final frame: of 1000 frames, frame 749 still
    // has 1 and frame 750 has 0.996.
    const double remaining = static_cast<double>(frames - 1 - i) / static_cast<double>(frames);
    const double fade = ending == Ending::fades ? std::min(1.0, remaining * 4) : 1;
    const double gain = 32767 * peak / loudest * fade;
    appendLittleEndian(file, std::lround(left[i] * gain), 2);
    appendLittleEndian(file, std::lround(right[i] * gain), 2);
  }
  return file;
}

}  // namespace latchkey::synth
