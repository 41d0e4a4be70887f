/*
 * Offers ways to earn coins: tab buttons slide one strip of offer rows sideways, and a tap on a
 * row leads to the daily spin, a video or the notice that the offer is already taken. Whether an
 * offer is taken is read from the progress store at each tap, while the marks on the rows are
 * renewed only when the panel opens or the spin panel calls back.
 */
#include "shell/store_panel.h"

#include <array>
#include <string>

namespace latchkey::shell {
namespace {

using namespace std::chrono_literals;
using stage::Input;

// Tab n uses entry n - 1, so tab 2 brings the strip to x = -381. The panel must hold a clip `bt1`,
// `bt2` and so on for each entry.
constexpr std::array<double, 3> kStripXByTab{430, -381, -1170};
constexpr int kTabs = kStripXByTab.size();
constexpr stage::Duration kSlideTime = 500ms;

// The values form the clip names: `dailySpin` is 1, so its row is `mc1`, and `invite` is `mc4`.
enum Offer { dailySpin = 1, video, share, invite };

std::string tabName(int tab) { return "bt" + std::to_string(tab); }
std::string rowName(int offer) { return "mc" + std::to_string(offer); }

}  // namespace

StorePanel::StorePanel(Context& context, Wallet& wallet, RewardedVideo& video,
                       std::function<void()> onClose)
    : context_(context),
      wallet_(wallet),
      video_(video),
      panel_(context, "purchasepanel"),
      giftnotget_(context, panel_->clip("giftnotget")),
      coinoption_(panel_->clip("coinoption")),
      spinPanel_(context, wallet, [this] { checkMyAllOffer(); }) {
  panel_->clip("close_bt").onButton(Input::release, [this, onClose = std::move(onClose)] {
    hide();
    onClose();
  });
  giftnotget_->clip("close_bt").onButton(Input::press, [this] { giftnotget_->hide(); });
  for (int tab = 1; tab <= kTabs; ++tab) {
    panel_->clip(tabName(tab)).onButton(Input::press, [this, tab] { slideToTab(tab); });
  }
  // The constructor's parameter `video` hides the enumerator, hence `Offer::video`.
  for (const int offer : {dailySpin, Offer::video, share, invite}) {
    coinoption_.clip(rowName(offer)).onButton(Input::click, [this, offer] { purchase_fun(offer); });
  }
  // Where there is no advertising service the video row is greyed, not a bright button that does
  // nothing.
  if (!video_.offered()) coinoption_.clip(rowName(Offer::video)).setOpacity(0.45);
}

void StorePanel::purchaseEarn() {
  checkMyAllOffer();
  wallet_.showIn(*panel_);
  panel_.open();
  // This also cancels a slide still under way, which would otherwise carry the strip off after it
  // is placed.
  markTab(1);
  coinoption_.setPosition({kStripXByTab.front(), coinoption_.position().y});
}

void StorePanel::markTab(int tab) {
  coinoption_.cancel(slide_);
  for (int each = 1; each <= kTabs; ++each) {
    panel_->clip(tabName(each)).gotoAndStop(each == tab ? 2 : 1);
  }
}

void StorePanel::slideToTab(int tab) {
  markTab(tab);
  slide_ = coinoption_.moveTo({kStripXByTab.at(tab - 1), coinoption_.position().y}, kSlideTime);
}

void StorePanel::checkMyAllOffer() {
  if (!context_.pages.on(Page::game) && !context_.pages.on(Page::levelpage1)) return;
  for (const int offer : {dailySpin, share, invite}) {
    coinoption_.clip(rowName(offer)).gotoAndStop(takenToday(offer) ? 2 : 1);
  }
}

void StorePanel::purchase_fun(int offer) {
  context_.services.console.print(std::to_string(offer));
  if (takenToday(offer)) {
    giftnotget_.open();
  } else if (offer == dailySpin) {
    spinPanel_.doGiftBoxAction();
  } else if (offer == video) {
    coinoption_.clip(rowName(offer)).gotoAndPlay(2);
    video_.showPendingRewardedVideo();
  }
}

// A true flag means that the offer is taken. The video matches no line, so it can be asked for
// repeatedly.
bool StorePanel::takenToday(int offer) const {
  const ProgressStore& progress = context_.progress;
  return (offer == dailySpin && progress.spunToday()) ||
         (offer == share && progress.isFacebookAvaiable) ||
         (offer == invite && progress.isFacebookAvaiable1);
}

}  // namespace latchkey::shell
