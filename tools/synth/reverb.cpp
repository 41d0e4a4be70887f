#include "tools/synth/reverb.h"

#include <array>
#include <cmath>

namespace latchkey::synth {
namespace {

// Eight delay lines that feed each other. Their lengths, in samples, are primes, so that no two
// echoes keep falling together.
class Room {
 public:
  explicit Room(double seconds) {
    constexpr std::array kLengths{601, 773, 947, 1129, 1361, 1607, 1913, 2269};
    for (const int length : kLengths) {
      lines_.push_back({Signal(length), std::pow(0.001, length / (seconds * kSampleRate))});
    }
  }

  // Takes one sample of each channel and gives the echo's. Alternate lines are left and right.
  std::array<double, 2> step(const std::array<double, 2>& dry) {
    constexpr double kBrightness = 0.7;  // walls swallow the high notes first
    double sum = 0;
    for (Line& line : lines_) {
      line.output += kBrightness * (line.samples[line.at] * line.loss - line.output);
      sum += line.output;
    }
    std::array<double, 2> echo{};
    for (std::size_t i = 0; i < lines_.size(); ++i) {
      Line& line = lines_[i];
      // Taking a quarter of the sum from each of eight mixes them and keeps their energy.
      line.samples[line.at] = dry[i % 2] + lines_[(i + 1) % lines_.size()].output - sum / 4;
      line.at = (line.at + 1) % line.samples.size();
      echo[i % 2] += line.output / 4;
    }
    return echo;
  }

 private:
  struct Line {
    Signal samples;
    double loss;
    double output = 0;
    std::size_t at = 0;
  };

  std::vector<Line> lines_;
};

}  // namespace

void addReverb(Track& track, double seconds, double amount) {
  Room room(seconds);
  if (track.ending == Ending::loops) {
    // Play it through once unheard, to leave the room ringing with its end.
    for (std::size_t i = 0; i < track.left.size(); ++i) room.step({track.left[i], track.right[i]});
  }
  for (std::size_t i = 0; i < track.left.size(); ++i) {
    const auto [left, right] = room.step({track.left[i], track.right[i]});
    track.left[i] += amount * left;
    track.right[i] += amount * right;
  }
}

}  // namespace latchkey::synth
