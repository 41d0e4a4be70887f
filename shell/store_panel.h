#pragma once

#include <functional>

#include "shell/daily_spin_panel.h"
#include "shell/panel.h"
#include "shell/rewarded_video.h"
#include "shell/wallet.h"

namespace latchkey::shell {

// Where coins are earned: three tabs over a strip of four offers.
class StorePanel {
 public:
  StorePanel(Context& context, Wallet& wallet, RewardedVideo& video, std::function<void()> onClose);

  // Opens the panel on its first tab.
  void purchaseEarn();
  void hide() { panel_->hide(); }

 private:
  void markTab(int tab);
  void slideToTab(int tab);
  void checkMyAllOffer();        // marks the offers that have been taken today
  void purchase_fun(int offer);  // a tap on an offer's row
  bool takenToday(int offer) const;

  Context& context_;
  Wallet& wallet_;
  RewardedVideo& video_;
  Panel panel_;
  Panel giftnotget_;         // says that an offer has been taken already
  stage::Clip& coinoption_;  // the strip
  DailySpinPanel spinPanel_;
  stage::TaskId slide_ = stage::TaskId::none;
};

}  // namespace latchkey::shell
