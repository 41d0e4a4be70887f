/*
 * Sets text clips to a language, whose number is also the frame number.
 */
#include "shell/panel.h"

namespace latchkey::shell {

bool isLanguageTextClip(const stage::Node& node) { return !node.tag("language").empty(); }

void showLanguage(stage::Node& node, int langvar) {
  if (auto* clip = dynamic_cast<stage::Clip*>(&node); clip && isLanguageTextClip(node)) {
    clip->gotoAndStop(langvar);
    // The children of a text clip are not visited.
    return;
  }
  for (const auto& child : node.children()) showLanguage(*child, langvar);
}

}  // namespace latchkey::shell
