#pragma once

#include <functional>
#include <string_view>

#include "stage/clip.h"

namespace latchkey::shell {

// The frames of the shell's scene.
enum class Page {
  splash = 1,
  start = 2,
  mainpage = 3,
  levelpage1 = 4,  // the level grid
  mainpage1 = 5,
  game = 7,
  refreshpage = 12,  // never seen: the way from the game page to a fresh game page
};

// The shell's scene, which always stands on one page. A page's elements are made afresh on every
// arrival; the panels lie over all pages and last for the whole run.
class Pages {
 public:
  explicit Pages(stage::Clip& scene) : scene_(scene) {}

  Page current() const { return static_cast<Page>(scene_.frame()); }
  bool on(Page page) const { return current() == page; }
  std::string_view name() const {
    return on(Page::splash) ? "splash" : on(Page::start) ? "start" : scene_.label();
  }

  // Going to the page that is shown changes nothing.
  void goTo(Page page) { scene_.gotoAndStop(static_cast<int>(page)); }
  void onEntry(Page page, std::function<void()> script) {
    scene_.onFrame(static_cast<int>(page), std::move(script));
  }

  // Holds the elements of the page that is shown.
  stage::Clip& content() const { return scene_.clip("page"); }
  stage::Clip& panel(std::string_view name) const { return scene_.clip(name); }

 private:
  stage::Clip& scene_;
};

}  // namespace latchkey::shell
