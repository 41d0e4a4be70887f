#pragma once

#include <string>

#include "shell/context.h"

namespace latchkey::shell {

// The page or video that the in-game walkthrough button opens; empty when the level has none.
std::string walkthroughLink(const Links& links, int lev);
// What a level's own buttons open.
runtime::LevelLinks linksOfLevel(const Links& links, int lev);

// Makes `button` open `address` in the browser.
void makeStoreLinkButton(const Context& context, stage::Node& button, stage::Input trigger,
                         const std::string& address);

}  // namespace latchkey::shell
