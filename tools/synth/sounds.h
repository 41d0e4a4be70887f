#pragma once

#include "tools/synth/track.h"

namespace latchkey::synth {

Track but1();         // a wooden tap
Track but2();         // a rising drop of water
Track itemcollect();  // a quick climb of bells
Track fit();          // a latch that clicks and drops home
Track music();

}  // namespace latchkey::synth
