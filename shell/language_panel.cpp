/*
 * Lets the player pick a language and marks the button of the current one. The choice lives in the
 * shared context, and the panel's own texts are translated again as soon as it changes.
 */
#include "shell/language_panel.h"

#include <string>

namespace latchkey::shell {
namespace {

using stage::Input;

constexpr int kLanguages = 20;
constexpr int kPlain = 1;
constexpr int kMarked = 2;

}  // namespace

LanguagePanel::LanguagePanel(Context& context, const std::function<void()>& onClose)
    : context_(context), panel_(context, "langpanel") {
  for (const char* name : {"nexttxt", "close_bt"}) {
    // The callback is copied into the handler, so the caller's own may go out of scope.
    panel_->clip(name).onButton(Input::release, [this, onClose] {
      hide();
      onClose();
    });
  }
  for (int language = 1; language <= kLanguages; ++language) {
    button(language).onButton(Input::click, [this, language] { selectfun(language); });
  }
  button(context.choices.langvar).gotoAndStop(kMarked);
}

void LanguagePanel::selectfun(int language) {
  // The old button is found through langvar, so it is unmarked before langvar changes. Picking the
  // current language again leaves it marked, as the marking comes second.
  button(context_.choices.langvar).gotoAndStop(kPlain);
  button(language).gotoAndStop(kMarked);
  context_.choices.langvar = language;
  context_.progress.storeobject();
  panel_.translate();
}

stage::Clip& LanguagePanel::button(int language) const {
  return panel_->clip("bt" + std::to_string(language));
}

}  // namespace latchkey::shell
