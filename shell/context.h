#pragma once

#include "platform/services.h"
#include "shell/pages.h"
#include "shell/progress_store.h"
#include "shell/settings.h"

namespace latchkey::shell {

// What the player has chosen in this run. None of it is stored.
struct Choices {
  bool muteVar = false;  // the music is off
  bool soundfx = false;  // the sound effects are off
  int langvar = 1;       // the language, 1 to 20
  int lev = 1;           // the level whose button was pressed last
};

// What all parts of the shell share.
struct Context {
  platform::Services services;
  Settings settings;
  ProgressStore progress;
  Pages pages;
  Choices choices;

  bool onAndroid() const { return services.system.osName() == "Android"; }
};

}  // namespace latchkey::shell
