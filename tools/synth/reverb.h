#pragma once

#include "tools/synth/track.h"

namespace latchkey::synth {

// Puts the track in a room whose echo dies away in `seconds`. `amount` is the echo's level. The
// echo of a loop's end is heard at its start.
void addReverb(Track& track, double seconds, double amount);

}  // namespace latchkey::synth
