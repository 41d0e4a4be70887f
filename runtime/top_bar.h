#pragma once

#include "stage/clip.h"

namespace latchkey::runtime {

class Scene;

// The clock, the two sound toggles, and the pause with its overlay.
class TopBar {
 public:
  TopBar(Scene& scene, stage::Clip& chrome);

  void startClock();
  void stopClock() { chrome_.cancel(Time); }

 private:
  // A tick of the clock.
  void timerFun();
  void showTime();
  // The effects toggle.
  void sound_fun();
  // The music toggle. The music is the shell's, so this only records the player's wish.
  void mute_fun();
  // Pauses or resumes.
  void pause_fun();

  Scene& scene_;
  stage::Clip& chrome_;
  stage::Clip& pauseBg;                      // the game is paused while this overlay shows
  stage::TaskId Time = stage::TaskId::none;  // the clock's timer
  bool pausesound = false;                   // the music button is switched off
};

}  // namespace latchkey::runtime
