/*
 * Declares the language panel, which keeps the choice in the shared context and not in itself.
 */
#pragma once

#include <functional>

#include "shell/panel.h"

namespace latchkey::shell {

// Twenty buttons, one for each language.
class LanguagePanel {
 public:
  LanguagePanel(Context& context, const std::function<void()>& onClose);

  void open() { panel_.open(); }
  // Does not run onClose; only the panel's two closing buttons do.
  void hide() { panel_->hide(); }

 private:
  void selectfun(int language);
  stage::Clip& button(int language) const;

  Context& context_;
  Panel panel_;
};

}  // namespace latchkey::shell
