/*
 * Keeps the play clock and handles the sound, music and pause buttons. There is no separate paused
 * flag: the overlay's visibility is the state, which both the clock and the pause button read. The
 * seconds live in the save, so the display is always rebuilt from there. The effects button's own
 * frame holds its state, while the music choice is also kept in pausesound so that it survives a
 * pause.
 */
#include "runtime/top_bar.h"

#include "runtime/scene.h"
#include "stage/leaves.h"

namespace latchkey::runtime {
namespace {

using stage::Input;

constexpr int kOn = 1;
constexpr int kOff = 2;

std::string twoDigits(long long number) {
  return (number < 10 ? "0" : "") + std::to_string(number);
}

}  // namespace

TopBar::TopBar(Scene& scene, stage::Clip& chrome)
    : scene_(scene),
      chrome_(chrome),
      pauseBg(scene.clip().add<stage::Clip>(scene.host().chrome("pauseBg"), "pauseBg")) {
  chrome.clip("soundbtn").onButton(Input::click, [this] { sound_fun(); });
  chrome.clip("mutebtn").onButton(Input::click, [this] { mute_fun(); });
  chrome.clip("pausebtn").onButton(Input::click, [this] { pause_fun(); });
  pauseBg.hide();
  pauseBg.setBlocker(true);
  pauseBg.clip("btn").onButton(Input::click, [this] { pause_fun(); });
  pauseBg.clip("walkthrough").onButton(Input::click, [this] {
    scene_.playsound("but1");
    scene_.host().services.browser.open(scene_.host().services.links.walkthrough);
  });
  showTime();
}

void TopBar::startClock() {
  // The id is what stopClock cancels. A second start without a stop would overwrite it and leave
  // the first timer running.
  Time = chrome_.every(std::chrono::seconds(1), [this] { timerFun(); });
}

void TopBar::timerFun() {
  // The timer keeps ticking during a pause, but those seconds are not counted.
  if (pauseBg.visible()) return;
  scene_.save().countSecond();
  showTime();
}

void TopBar::showTime() {
  const long long seconds = scene_.save().timeCount();
  // Minutes are not wrapped into hours: 75 seconds show as 01:15 and 3725 as 62:05.
  chrome_.field("time_txt").setText(twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60));
}

void TopBar::sound_fun() {
  scene_.playsound("but1");
  stage::Clip& button = chrome_.clip("soundbtn");
  button.gotoAndStop(button.frame() == kOn ? kOff : kOn);
  // Read after the turn above, so the frame is already the new state.
  scene_.effects().switchOff(button.frame() == kOff);
}

void TopBar::mute_fun() {
  scene_.playsound("but1");
  stage::Clip& button = chrome_.clip("mutebtn");
  pausesound = button.frame() == kOn;
  button.gotoAndStop(pausesound ? kOff : kOn);
}

void TopBar::pause_fun() {
  scene_.playsound("but1");
  pauseBg.setVisible(!pauseBg.visible());
  // The music button shows off during a pause. On resuming it returns to the player's choice, so
  // music muted beforehand stays off.
  chrome_.clip("mutebtn").gotoAndStop(pauseBg.visible() || pausesound ? kOff : kOn);
  if (pauseBg.visible()) scene_.host().services.audio.stopAll();
}

}  // namespace latchkey::runtime
