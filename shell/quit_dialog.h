#pragma once

#include "shell/level_host.h"
#include "shell/panel.h"

namespace latchkey::shell {

// Asks whether to leave the level or, on any other page, whether to quit.
class QuitDialog {
 public:
  QuitDialog(const Context& context, LevelHost& host);

  // The back key.
  void handleKeys() { ask(Opener::backKey); }
  // The home button, whose yes never closes the app.
  void chandleKeys() { ask(Opener::homeButton); }

 private:
  enum class Opener { backKey, homeButton };

  void ask(Opener opener);
  void answerYes(Opener opener);
  void putAway();

  const Context& context_;
  LevelHost& host_;
  Panel panel_;
};

}  // namespace latchkey::shell
