// The effects are in the music's key, so that they never clash with it.

#include "tools/synth/instruments.h"
#include "tools/synth/reverb.h"
#include "tools/synth/sounds.h"

namespace latchkey::synth {

Track but1() {
  // The tap lasts 0.1 seconds plus the block's release of 0.05, just inside the track's 0.16. Echo
  // past that is dropped.
  Track track(0.16, Ending::fades);
  track.add(play(woodBlock(), "D5", 0.1), 0, 1);
  addReverb(track, 0.2, 0.15);
  return track;
}

Track but2() {
  Track track(0.24, Ending::fades);
  track.add(play(droplet(), "A5", 0.16), 0, 1);
  addReverb(track, 0.3, 0.2);
  return track;
}

Track itemcollect() {
  Track track(0.9, Ending::fades);
  Instrument bell = celesta();
  // Shorter than the celesta's own 0.9, so that the last note, struck at 0.195, ends at 0.745,
  // inside the track.
  bell.release = 0.55;
  track.add(play(bell, "D5", 0), 0, 0.7, -0.3);
  track.add(play(bell, "A5", 0), 0.065, 0.75, -0.1);
  track.add(play(bell, "D6", 0), 0.13, 0.7, 0.1);
  track.add(play(bell, "A6", 0), 0.195, 0.5, 0.3);
  addReverb(track, 0.8, 0.35);
  return track;
}

Track fit() {
  Track track(0.36, Ending::fades);
  track.add(play(latch(), "A6", 0.03), 0, 0.3);
  track.add(play(latch(), "D6", 0.05), 0.075, 0.35);
  // Struck together with the second click, after the first has ended at 0.06. The lower block
  // follows 5 milliseconds later.
  track.add(play(woodBlock(), "D4", 0.15), 0.075, 1);
  track.add(play(woodBlock(), "A3", 0.15), 0.08, 0.6);
  addReverb(track, 0.35, 0.25);
  return track;
}

}  // namespace latchkey::synth
