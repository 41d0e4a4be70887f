#include "tools/synth/instruments.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace latchkey::synth {
namespace {

constexpr double kBendSeconds = 0.018;

// Rises from 0 to 1 without a corner, which would be heard as a click.
double ramp(double share) {
  const double x = std::clamp(share, 0.0, 1.0);
  return x * x * (3 - 2 * x);
}

}  // namespace

double frequencyOf(std::string_view note) {
  constexpr std::string_view kScale = "C D EF G A B";
  if (note.size() < 2 || kScale.find(note[0]) == std::string_view::npos || note.back() < '0' ||
      note.back() > '8') {
    throw std::invalid_argument("not a note: " + std::string(note));
  }
  int semitone = static_cast<int>(kScale.find(note[0])) + 12 * (note.back() - '0');
  if (note[1] == '#') ++semitone;
  if (note[1] == 'b') --semitone;
  constexpr int kConcertA = 57;
  return 440 * std::exp2((semitone - kConcertA) / 12.0);
}

Signal play(const Instrument& instrument, std::string_view note, double seconds) {
  const double end = seconds + instrument.release;
  Signal sound(samplesIn(end));
  for (const Partial& partial : instrument.partials) {
    const double frequency = frequencyOf(note) * partial.ratio;
    if (frequency > 0.45 * kSampleRate) continue;
    const double step = 2 * std::numbers::pi * frequency / kSampleRate;
    const double decay = std::exp(-1 / (partial.decay * kSampleRate));
    const double settling = std::exp(-1 / (kBendSeconds * kSampleRate));
    double level = partial.level;
    double bend = instrument.bend;
    double phase = 0;
    for (double& sample : sound) {
      if (level < 1e-6) break;
      sample += level * std::sin(phase);
      phase += step * (1 + bend);
      level *= decay;
      bend = std::abs(bend) < 1e-6 ? 0 : bend * settling;
    }
  }
  for (std::size_t i = 0; i < sound.size(); ++i) {
    const double time = static_cast<double>(i) / kSampleRate;
    sound[i] *= ramp(time / instrument.attack) * ramp((end - time) / instrument.release);
  }
  return sound;
}

// A struck steel bar: nearly pure, with a brief glint of overtones. Its twin partial beats slowly.
Instrument celesta() {
  return {{{1, 1, 1.1},
           {1.002, 0.25, 1.5},
           {2, 0.16, 0.5},
           {3, 0.05, 0.3},
           {4.02, 0.1, 0.12},
           {6.27, 0.025, 0.04}},
          0.004,
          0.9};
}

// A string plucked with the fingertip: the higher the harmonic, the sooner it dies.
Instrument harp() {
  return {{{1, 1, 1.3},
           {2, 0.45, 0.7},
           {3, 0.22, 0.4},
           {4, 0.09, 0.25},
           {5, 0.05, 0.16},
           {6, 0.025, 0.1},
           {7, 0.012, 0.07}},
          0.006,
          0.8};
}

// Slow and soft. Partials a little out of tune with each other sound like several players.
Instrument strings() {
  return {{{1, 1, 30},
           {1.003, 0.4, 30},
           {0.9975, 0.3, 30},
           {2.002, 0.3, 20},
           {1.996, 0.18, 20},
           {3.004, 0.12, 12},
           {3.995, 0.05, 8},
           {5.005, 0.02, 6}},
          1.3,
          1.6};
}

// Its overtones carry the line on a speaker too small for the fundamental.
Instrument bass() {
  return {{{1, 1, 2.2}, {2, 0.5, 1.4}, {3, 0.2, 0.8}, {4, 0.07, 0.4}}, 0.02, 0.5};
}

Instrument woodBlock() {
  return {{{1, 1, 0.028}, {2.4, 0.3, 0.012}, {3.9, 0.1, 0.006}}, 0.0015, 0.05, 0.12};
}

Instrument droplet() { return {{{1, 1, 0.05}, {2, 0.12, 0.025}}, 0.005, 0.05, -0.35}; }

// Small metal parts ring at frequencies that make no chord.
Instrument latch() {
  return {
      {{1, 1, 0.012}, {1.47, 0.7, 0.016}, {2.09, 0.5, 0.009}, {2.93, 0.3, 0.006}}, 0.0007, 0.03};
}

}  // namespace latchkey::synth
