/*
 * Offers the chosen level for coins. Frame 1 of "opt" carries the buy button and frame 2 the way
 * to the store; the balance at opening picks one, and buy() then takes the payment and reports
 * whether the level was opened.
 */
#include "shell/level_unlock_panel.h"

#include <string>

#include "stage/leaves.h"

namespace latchkey::shell {
namespace {

using stage::Input;

constexpr int kLevelPrice = 200;

}  // namespace

void LevelUnlockPanel::levelopen_Func(const std::function<void()>& onUnlocked) const {
  panel_.open();
  wallet_.showIn(*panel_);
  panel_->field("ttx").setText(std::to_string(context_.choices.lev));
  panel_->clip("close_bt").onButton(Input::press, [*this] { panel_->hide(); });

  stage::Clip& opt = panel_->clip("opt");
  if (wallet_.covers(kLevelPrice)) {
    opt.gotoAndStop(1);
    opt.clip("btnok").onButton(Input::press, [*this, onUnlocked] {
      if (buy()) onUnlocked();
    });
  } else {
    opt.gotoAndStop(2);
    opt.clip("earn_bt").onButton(Input::press, [*this] {
      panel_->hide();
      store_.purchaseEarn();
    });
  }
}

bool LevelUnlockPanel::buy() const {
  // Tested again at the press, since the frame was picked when the panel opened.
  if (!wallet_.covers(kLevelPrice)) return false;
  panel_->hide();
  ProgressStore& progress = context_.progress;
  progress.coinPoint -= kLevelPrice;
  progress.levelopen.at(context_.choices.lev) = true;
  // Saves the opened level; the balance is among storeobject()'s keys.
  progress.storeobject1();
  wallet_.Updatefun();
  return true;
}

}  // namespace latchkey::shell
