#pragma once

#include <string_view>

#include "shell/context.h"

namespace latchkey::shell {

// Whether this clip has one frame for each language.
bool isLanguageTextClip(const stage::Node& node);
// Turns `node` and every text in it to a language.
void showLanguage(stage::Node& node, int langvar);

// A clip that opens over a page and takes the taps meant for what lies under it.
class Panel {
 public:
  Panel(const Context& context, stage::Clip& clip) : context_(context), clip_(clip) {
    clip_.setBlocker(true);
  }
  // One of the panels that last for the whole run.
  Panel(const Context& context, std::string_view name)
      : Panel(context, context.pages.panel(name)) {}

  stage::Clip& operator*() const { return clip_; }
  stage::Clip* operator->() const { return &clip_; }

  // Shows the panel in the current language.
  void open() const {
    translate();
    clip_.show();
  }
  void translate() const { showLanguage(clip_, context_.choices.langvar); }

 private:
  const Context& context_;
  stage::Clip& clip_;
};

}  // namespace latchkey::shell
