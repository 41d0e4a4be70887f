/*
 * Runs the options panel, whose frames hold the options page and the help page. Entering a frame
 * wires its buttons, so the constructor only registers the frame scripts. The switches flip the
 * shared choices, and their clips are then set from those choices.
 */
#include "shell/options_panel.h"

namespace latchkey::shell {
namespace {

using stage::Input;

constexpr int kOptionsPage = 1;
constexpr int kHelpPage = 2;

}  // namespace

OptionsPanel::OptionsPanel(Context& context, Music& music, Exits exits)
    : context_(context), music_(music), exits_(std::move(exits)), panel_(context, "optionPanel") {
  panel_->onFrame(kOptionsPage, [this] { enterOptionsPage(); });
  panel_->onFrame(kHelpPage, [this] {
    panel_->clip("help_bt1").onButton(Input::release, [this] {
      panel_->gotoAndStop(kOptionsPage);
    });
  });
}

void OptionsPanel::Menu_btfun() {
  panel_->gotoAndStop("ref");  // an empty frame, so that the options page is entered anew
  panel_->gotoAndStop(kOptionsPage);
  panel_->show();
}

void OptionsPanel::enterOptionsPage() {
  const auto onRelease = [this](const char* name, stage::Handler handler) {
    panel_->clip(name).onButton(Input::release, std::move(handler));
  };
  // Hides the panel before the exit runs, so that it is gone when another page or the language
  // panel comes up. The exit is copied into the handler, which outlives this call.
  const auto closingFirst = [this](const std::function<void()>& leave) {
    return [this, leave] {
      hide();
      leave();
    };
  };
  onRelease("mute_mc", [this] { mutefun2(); });
  onRelease("sound_mc", [this] { sound_mcmutefun2(); });
  onRelease("levelSelect", closingFirst(exits_.levelSelectfun));
  onRelease("menubt", closingFirst(exits_.menubtfun));
  onRelease("langmc", closingFirst(exits_.langmcbtfun));
  onRelease("closebt", [this] { hide(); });
  onRelease("help_bt", [this] { panel_->gotoAndStop(kHelpPage); });
  // Does not hide the panel itself; that is left to the exit.
  panel_->clip("earn_bt").onButton(Input::press, exits_.earn_btfun);
  showSwitches();
}

void OptionsPanel::mutefun2() {
  bool& muteVar = context_.choices.muteVar;
  muteVar = !muteVar;
  if (muteVar) {
    // Silences the effects now sounding as well as the music; switching back starts the music from
    // its beginning.
    context_.services.audio.stopAll();
  } else {
    music_.start();
  }
  showSwitches();
}

void OptionsPanel::sound_mcmutefun2() {
  context_.choices.soundfx = !context_.choices.soundfx;
  showSwitches();
}

void OptionsPanel::showSwitches() {
  panel_->clip("mute_mc").gotoAndStop(context_.choices.muteVar ? 2 : 1);
  panel_->clip("sound_mc").gotoAndStop(context_.choices.soundfx ? 2 : 1);
}

}  // namespace latchkey::shell
