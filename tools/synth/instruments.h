#pragma once

#include <string_view>
#include <vector>

#include "tools/synth/track.h"

namespace latchkey::synth {

// One sine wave of an instrument's tone.
struct Partial {
  double ratio;  // to the note's frequency
  double level;
  double decay;  // seconds in which it falls to about a third
};

struct Instrument {
  std::vector<Partial> partials;
  double attack;  // seconds
  double release;
  double bend = 0;  // the note starts this share sharp, or flat if negative, and soon settles
};

// The frequency of a note such as "A4", "F#3" or "Bb2". Throws std::invalid_argument on any other
// text.
double frequencyOf(std::string_view note);

// The note, held for `seconds` and then released.
Signal play(const Instrument& instrument, std::string_view note, double seconds);

Instrument celesta();
Instrument harp();
Instrument strings();
Instrument bass();
Instrument woodBlock();
Instrument droplet();
Instrument latch();

}  // namespace latchkey::synth
