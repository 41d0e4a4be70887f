/*
 * Shows the strip of level buttons, turns its pages and reacts to a chosen level. On entry the
 * strip is placed and the buttons are numbered and drawn; readdfun then arms the playable ones,
 * and runs again after an unlock. A button's frame doubles as its state: showStates sets it from
 * the progress record, and continuefun reads it back to choose between the unlock panel and the
 * game.
 */
#include "shell/level_grid.h"

#include <string>

#include "shell/level_fetch.h"
#include "shell/level_unlock_panel.h"
#include "stage/leaves.h"

namespace latchkey::shell {
namespace {

using namespace std::chrono_literals;
using stage::Input;

constexpr int kPlayableLevels = 70;
constexpr int kButtons = 101;
constexpr int kPages = 7;
constexpr double kPageStep = 626;
constexpr stage::Duration kPageMoveTime = 500ms;

// The frames of a level's button.
enum ButtonFrame { locked = 1, open, thirdState, finished, boardedUp };

// The furthest state wins: a finished level shows as finished even if it is also marked open.
ButtonFrame frameOf(const ProgressStore& progress, int level) {
  if (progress.flevelopen.at(level)) return finished;
  if (progress.wlevelopen.at(level)) return thirdState;
  return progress.levelopen.at(level) ? open : locked;
}

}  // namespace

void LevelGrid::enter() {
  context_.services.audio.stopAll();
  // The page number outlives a visit, so the strip returns to the page last shown.
  strip().setPosition({xp(), strip().position().y});
  res();
  for (int level = 1; level <= kButtons; ++level) {
    button(level).field("ttx").setText(std::to_string(level));
  }
  showStates();  // now, so that no frame is drawn with every door locked
  element("backbt").onButton(Input::release, [this] { context_.pages.goTo(Page::mainpage1); });
  setUpAlert();
  strip().after(0ms, [this] {
    store_.hide();
    readdfun();
  });
}

void LevelGrid::readdfun() {
  showStates();
  for (int level = 1; level <= kPlayableLevels; ++level) {
    if (canBeHad(level)) {
      button(level).onButton(Input::press, [this, level] { continuefun(level); });
    } else {
      // A level that cannot be had answers with the alert and never reaches continuefun.
      button(level).onButton(Input::release, [this] { alertfun(); });
    }
  }
  context_.progress.storeobject();
}

void LevelGrid::showStates() {
  wallet_.showIn(context_.pages.content());
  for (int level = 1; level <= kPlayableLevels; ++level) {
    button(level).gotoAndStop(canBeHad(level) ? frameOf(context_.progress, level) : boardedUp);
  }
}

// A level that is neither shipped nor served is neither sold nor loaded: it answers as the doors
// beyond the playable ones do.
bool LevelGrid::canBeHad(int level) const {
  return LevelFetch::hasSource(context_.settings, level);
}

void LevelGrid::alertfun() const { Panel(context_, element("alertpanel")).open(); }

// Page 1 rests at 0, page 3 at 626 * (1 - 3) = -1252.
double LevelGrid::xp() const { return kPageStep * (1 - aa_); }

void LevelGrid::res() {
  element("pageMarks").gotoAndStop(aa_);
  for (const int step : {-1, 1}) {
    stage::Clip& arrow = element(step < 0 ? "prevlevel" : "nextlevel");
    // Page 1 has no arrow back, as 1 - 1 is below 1, and page 7 none forward, as 8 is above
    // kPages.
    arrow.setVisible(aa_ + step >= 1 && aa_ + step <= kPages);
    arrow.setInputEnabled(true);
    arrow.onButton(Input::press, [this, &arrow, step] { turnPage(arrow, step); });
  }
}

void LevelGrid::turnPage(stage::Clip& arrow, int step) {
  arrow.gotoAndPlay(2);
  aa_ += step;
  // Both arrows stay dead until the strip arrives and res() revives them. A press during the move
  // could otherwise carry the page number past either end.
  for (const char* name : {"prevlevel", "nextlevel"}) element(name).setInputEnabled(false);
  strip().moveTo({xp(), strip().position().y}, kPageMoveTime, [this] { res(); });
}

void LevelGrid::setUpAlert() {
  const Panel alertpanel(context_, element("alertpanel"));
  // The panel is captured by value, as the local one ends with this method.
  alertpanel->clip("close_bt").onButton(Input::release, [alertpanel] { alertpanel->hide(); });
  for (int level = kPlayableLevels + 1; level <= kButtons; ++level) {
    button(level).onButton(Input::release, [this] { alertfun(); });
  }
}

void LevelGrid::continuefun(int level) {
  // Set before the page changes, because the game page reads the level from here when it is
  // entered.
  context_.choices.lev = level;
  if (button(level).frame() == locked) {
    LevelUnlockPanel(context_, wallet_, store_).levelopen_Func([this] { readdfun(); });
    return;
  }
  context_.pages.goTo(Page::game);
  context_.progress.storeobject();
}

}  // namespace latchkey::shell
