/*
 * Loads the chosen level, puts it on the game page and watches it until it ends or is left.
 * Control runs from the fetch through makeLevel to onChildComplete, and a failure at any of these
 * loading steps goes to loadFailed. Once mounted, the level is checked each turn for its "end"
 * label, which records the finish and leads back to the level page. Leaving by any route goes
 * through leaveFor, which drops both the load and the level.
 */
#include "shell/level_host.h"

#include "runtime/level.h"
#include "shell/links.h"
#include "shell/loader_anim.h"

namespace latchkey::shell {
namespace {

using namespace std::chrono_literals;

constexpr stage::Duration kMusicDelay = 1000ms;

}  // namespace

void LevelHost::enter() {
  const int lev = context_.choices.lev;
  LoaderAnim(context_.pages.content()).begin(lev, lev > kShippedLevels, [this] {
    leaveFor(Page::refreshpage);
  });
  startFuncw();
  networkCheck_.netConnection();
  context_.services.audio.stopAll();
  context_.services.console.print("lang-----" + std::to_string(context_.choices.langvar));
}

void LevelHost::startFuncw() {
  const int lev = context_.choices.lev;
  // Without a source no fetch is made, and the failure shows at once.
  if (!LevelFetch::hasSource(context_.settings, lev)) return loadFailed();
  const LoaderAnim loader(context_.pages.content());
  // Replaces any earlier fetch; destroying that one cancels it.
  fetch_.emplace(
      context_, lev,
      LevelFetch::Reports{.onProgress = [loader](int percent) { loader.showProgress(percent); },
                          .onBytes = [this](std::string bytes) { makeLevel(std::move(bytes)); },
                          .onFailure = [this] { loadFailed(); }});
}

void LevelHost::loadFailed() const {
  const LoaderAnim loader(context_.pages.content());
  // With the network up, a retry is not offered, only the failure shown.
  if (networkCheck_.available()) {
    loader.showFailure();
  } else {
    loader.offerRetry();
  }
}

void LevelHost::makeLevel(std::string bytes) {
  context_.services.console.print("load..................");
  auto made = runtime::loadLevel(std::move(bytes), supplies_.kinds);
  // Bytes that arrived intact can still fail to make a level; the player sees the same failure as
  // for a lost fetch.
  if (made) {
    onChildComplete(std::move(*made));
  } else {
    context_.services.console.print("ioErrorHandler: " + made.fault().text());
    loadFailed();
  }
}

void LevelHost::onChildComplete(runtime::Level made) {
  const platform::Services& outside = context_.services;
  const int lev = context_.choices.lev;
  stage::Clip& container = context_.pages.content().clip("mc");
  level_ =
      &runtime::LevelRoot::mount(container, std::move(made), lev,
                                 {outside.stores, outside.audio, outside.browser, outside.console,
                                  supplies_.chrome, linksOfLevel(context_.settings.links, lev)},
                                 &supplies_.theParent);
  outside.audio.stopAll();
  // Both belong to the page, and so end when it is left. The watcher runs in the same turn as the
  // level's last step, so the erased save and the recorded finish are committed together.
  container.eachTurn([this] { checkLastFrame(); });
  container.after(kMusicDelay, [this] { soundfun(); });
}

void LevelHost::soundfun() {
  // Tested when the delay is over, so music muted, or a level released, in the meantime stays
  // silent.
  if (level_ && !context_.choices.muteVar) music_.start();
}

void LevelHost::checkLastFrame() {
  const std::string_view label = level_->gameMc().label();
  // Returns at once, because endLevel has released the level and left the page whose HUD is set
  // below.
  if (label == "end") return endLevel();
  context_.pages.content().clip("InGameHud").setVisible(label != "start");
}

void LevelHost::endLevel() {
  // The finish is recorded before leaving, so the next page is entered with the record up to date.
  context_.progress.finishLevel(context_.choices.lev);
  leaveFor(Page::levelpage1);
  context_.services.console.print("level is Completed");
}

void LevelHost::leaveFor(Page page) {
  fetch_.reset();
  // The pointer is cleared before the node is removed, so level() already gives null while the
  // level is taken down.
  if (level_) std::exchange(level_, nullptr)->node().remove();
  // Listeners hear of the release before the next page is entered, and also when there was no
  // level to release.
  whenReleased_();
  context_.pages.goTo(page);
}

}  // namespace latchkey::shell
