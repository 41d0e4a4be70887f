#pragma once

#include <functional>

#include "shell/music.h"
#include "shell/panel.h"

namespace latchkey::shell {

// The two sound switches, the help page, and the ways to other pages and panels.
class OptionsPanel {
 public:
  struct Exits {
    std::function<void()> levelSelectfun;
    std::function<void()> menubtfun;    // to the main page
    std::function<void()> langmcbtfun;  // to the language panel
    std::function<void()> earn_btfun;   // to the store panel
  };

  OptionsPanel(Context& context, Music& music, Exits exits);

  // Opens the panel on its options page.
  void Menu_btfun();
  void hide() { panel_->hide(); }

 private:
  void enterOptionsPage();
  void mutefun2();          // switches the music
  void sound_mcmutefun2();  // switches the effects
  void showSwitches();

  Context& context_;
  Music& music_;
  Exits exits_;
  Panel panel_;
};

}  // namespace latchkey::shell
