/*
 * Picks the addresses that the shell and the levels open. Levels count from 1 and the lists from
 * 0, and a missing entry becomes an empty string, which stands for no link.
 */
#include "shell/links.h"

#include <vector>

#include "shell/address.h"

namespace latchkey::shell {
namespace {

constexpr int kFirstNumberedPage = 21;
constexpr int kFirstVideo = 45;
constexpr int kLastVideo = 70;

std::string entryOf(const std::vector<std::string>& list, int index) {
  return index >= 0 && index < std::ssize(list) ? list[index] : std::string();
}

}  // namespace

std::string walkthroughLink(const Links& links, int lev) {
  if (lev > kLastVideo) return {};
  // Level 45 takes video 0 and level 70 video 25.
  if (lev >= kFirstVideo) return entryOf(links.walkthroughVideos, lev - kFirstVideo);
  // Level 20 takes title entry 19; level 21 needs no entry and becomes "level-21".
  const std::string title = lev >= kFirstNumberedPage ? "level-" + std::to_string(lev)
                                                      : entryOf(links.walkthroughTitles, lev - 1);
  if (title.empty()) return {};
  return withQuery(addressUnder(links.walkthroughSite, {"android", ""}), "title", title);
}

runtime::LevelLinks linksOfLevel(const Links& links, int lev) {
  runtime::LevelLinks own = links.maker;
  own.walkthrough = entryOf(links.levelWalkthroughs, lev - 1);
  if (own.walkthrough.empty()) own.walkthrough = walkthroughLink(links, lev);
  return own;
}

void makeStoreLinkButton(const Context& context, stage::Node& button, stage::Input trigger,
                         const std::string& address) {
  // The address is copied into the handler, but the context is only referred to and must outlive
  // the button.
  button.onButton(trigger, [&context, address] { context.services.browser.open(address); });
}

}  // namespace latchkey::shell
