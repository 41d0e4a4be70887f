#pragma once

#include "shell/context.h"
#include "shell/wallet.h"

namespace latchkey::shell {

// The one advert: a video that the player asks for, and is paid for watching. Only Android has an
// advertising service; elsewhere nothing is called.
class RewardedVideo {
 public:
  RewardedVideo(const Context& context, Wallet& wallet);

  // Sets the service up and asks for the first video.
  void adinit();
  // Shows a video that is ready, or else asks for one.
  void showPendingRewardedVideo();
  // Whether this platform has an advertising service at all.
  bool offered() const { return service_ != nullptr; }

 private:
  void onAdEndPlayiing() { loadNext(); }
  void onDeliverReward();
  void watchVideoSuccess();
  void loadNext();

  const Settings& settings_;
  Wallet& wallet_;
  platform::Adverts* service_;  // null where there is none
};

}  // namespace latchkey::shell
