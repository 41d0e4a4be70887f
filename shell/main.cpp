/*
 * Builds the shell and steers it from page to page. The constructor gives the parts their
 * callbacks and registers entry scripts, which wire a page's buttons on each arrival. The first
 * run goes from the splash page to the start page, where closing the language panel leads on to
 * the level grid. Input from the front end goes to the stage, except the back key, which goes to
 * the quit dialog.
 */
#include "shell/main.h"

#include "shell/links.h"
#include "shell/loader_anim.h"

namespace latchkey::shell {
namespace {

using stage::Input;

constexpr std::chrono::seconds kIdleThreshold{40};
constexpr int kSplashEnd = 101;

}  // namespace

Main::Main(const platform::Services& services, Settings settings, const Assets& assets)
    : context_{services, std::move(settings),
               ProgressStore(services.stores, services.system.dayOfMonth()),
               Pages(stage_.root().add<stage::Clip>(assets.shell.library.get("Main")))},
      music_(services.audio, assets.shell.sound("music")),
      store_(context_, wallet_, video_,
             [this] {
               // grid_ is declared after store_ and does not exist yet at this point, so this
               // callback must not run during construction. Off the grid page there is nothing to
               // refresh.
               if (context_.pages.on(Page::levelpage1)) grid_.readdfun();
             }),
      host_(context_, {assets.chrome, assets.kinds, *this}, music_, networkCheck_),
      languagePanel_(context_, [this] { nexttxtfunm(); }),
      options_(context_, music_,
               {.levelSelectfun = [this] { levelSelectfun(); },
                .menubtfun = [this] { menubtfun(); },
                .langmcbtfun = [this] { languagePanel_.open(); },
                .earn_btfun = [this] { earn_btfun(); }}) {
  // A text takes the language of the moment at which it comes into being.
  stage_.root().onSpawn([this](stage::Clip& clip) {
    if (isLanguageTextClip(clip)) clip.gotoAndStop(langvar());
  });
  Pages& pages = context_.pages;
  pages.onEntry(Page::start, [this] { languagePanel_.open(); });
  pages.onEntry(Page::mainpage, [this] { enterMainPage(); });
  pages.onEntry(Page::mainpage1, [this] { enterMainPage(); });
  pages.onEntry(Page::levelpage1, [this] { enterGrid(); });
  pages.onEntry(Page::game, [this] { enterGame(); });
  // Going from the game page to itself would change nothing. This page sends the scene straight
  // back, so the game's elements are made anew and its entry script runs again.
  pages.onEntry(Page::refreshpage, [&pages] { pages.goTo(Page::game); });
  // The splash page has no entry script; it is set up once, here, after the scripts of the later
  // pages are in place.
  enterSplash();
}

void Main::enterSplash() {
  networkCheck_.init1();
  context_.services.system.setIdleThreshold(kIdleThreshold);
  onButton("continue_btn", Input::click, [this] { continue_btnfun(); });
  stage::Clip& splash = context_.pages.content().clip("splash");
  // Attached before the clip plays, so that the script is there when the last frame comes and
  // reveals the button.
  splash.onFrame(kSplashEnd, [this] { context_.pages.content().clip("continue_btn").show(); });
  splash.play(1, kSplashEnd);
}

void Main::enterMainPage() {
  context_.services.audio.stopAll();
  onButton("play_bt/mc", Input::release, [this] { levelSelectfun(); });
  onButton("menu_mc/mc", Input::press, [this] { options_.Menu_btfun(); });

  const Links& links = context_.settings.links;
  const auto link = [this](const std::string& name, const std::string& address) {
    makeStoreLinkButton(context_, context_.pages.content().clip(name), Input::click, address);
  };
  link("rate_bt", links.rate);
  link("developer_bt", links.maker.developer);
  int game = 0;
  // The count is raised before use: three addresses wire game1, game2 and game3.
  for (const std::string& address : links.otherGames)
    link("game" + std::to_string(++game), address);
}

void Main::enterGrid() {
  grid_.enter();
  onButton("earn_bt", Input::press, [this] { earn_btfun(); });
  onButton("menu_mc/mc", Input::press, [this] { options_.Menu_btfun(); });
}

void Main::enterGame() {
  // These panels lie over all pages and outlast a change of page, so one left open would cover the
  // level.
  languagePanel_.hide();
  store_.hide();
  options_.hide();
  const stage::Clip& page = context_.pages.content();
  wallet_.showIn(page);
  for (const char* button : {"Menu_bt", "menu_mc/mc"}) {
    onButton(button, Input::press, [this] { options_.Menu_btfun(); });
  }
  onButton("home_bt/mc", Input::press, [this] { quitDialog_.chandleKeys(); });
  onButton("walk_bt/walk_bt", Input::click, [this] { walkthrough_Func(); });
  onButton("mc1store", Input::press, [this] { earn_btfun(); });
  makeStoreLinkButton(context_, page.clip("rate_mccc/mc"), Input::press,
                      context_.settings.links.rate);
  host_.enter();
}

// The path is looked up in the page now shown. Its elements vanish with the page, so the wiring
// has to be repeated on every entry.
void Main::onButton(std::string_view path, Input input, stage::Handler handler) const {
  context_.pages.content().clip(path).onButton(input, std::move(handler));
}

void Main::continue_btnfun() {
  video_.adinit();
  context_.pages.goTo(Page::start);
}

void Main::nexttxtfunm() {
  // Only the start page moves on; a language changed elsewhere leaves the page as it is.
  if (context_.pages.on(Page::start)) context_.pages.goTo(Page::levelpage1);
  // Tests the page after the move above, so coming from the start page the notice is translated
  // too.
  if (!context_.pages.on(Page::game)) networkCheck_.translate();
}

void Main::earn_btfun() {
  if (context_.pages.on(Page::game)) options_.hide();
  store_.purchaseEarn();
}

void Main::walkthrough_Func() const {
  const std::string link = walkthroughLink(context_.settings.links, context_.choices.lev);
  if (!link.empty()) context_.services.browser.open(link);
}

// Built for this one call, because the clip it refers to belongs to the current page and is remade
// with it.
void Main::hideLoaderAnim() { LoaderAnim(context_.pages.content()).hide(); }

void Main::pointer(platform::PointerAction action, Point at) {
  switch (action) {
    case platform::PointerAction::press:
      return stage_.press(at);
    case platform::PointerAction::move:
      return stage_.move(at);
    case platform::PointerAction::release:
      return stage_.release(at);
    case platform::PointerAction::leave:
      return stage_.leave();
  }
}

void Main::backKey() {
  quitDialog_.handleKeys();
  // The back key does not pass through the stage as the pointer does, so the turn is ended here.
  stage_.endTurn();
}

void Main::focusChanged(bool focused) {
  setPlayerPresent(focused);
  // Regaining focus leaves the idle mode alone, as does losing it on the splash page.
  if (!focused && context_.onAndroid() && !context_.pages.on(Page::splash)) {
    context_.services.system.setIdleMode(platform::IdleMode::normal);
  }
}

// Shared by focus and idle changes; the latest of either decides, as neither is remembered.
void Main::setPlayerPresent(bool present) {
  if (present) {
    host_.soundfun();
  } else {
    context_.services.audio.stopAll();
  }
}

std::optional<platform::Elapsed> Main::nextWake() const {
  // A zero wait keeps frames coming while something moves; otherwise the stage's next task sets
  // the time.
  return stage_.animating() ? platform::Elapsed{} : stage_.timeToNextTask();
}

}  // namespace latchkey::shell
