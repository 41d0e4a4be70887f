/*
 * Pays coins for watched videos. adinit() registers the callbacks and loads the first video; each
 * reward pays 25 coins and loads the next. Off Android there is no service, and both adinit() and
 * the request to show do nothing.
 */
#include "shell/rewarded_video.h"

namespace latchkey::shell {
namespace {

constexpr int kVideoReward = 25;

}  // namespace

RewardedVideo::RewardedVideo(const Context& context, Wallet& wallet)
    : settings_(context.settings),
      wallet_(wallet),
      service_(context.onAndroid() ? context.services.adverts : nullptr) {}

void RewardedVideo::adinit() {
  if (!service_) return;
  service_->initialise(settings_.advertAppId, {.onBegin = [] {},
                                               .onEnd = [this] { onAdEndPlayiing(); },
                                               .onReward = [this] { onDeliverReward(); }});
  loadNext();
}

void RewardedVideo::showPendingRewardedVideo() {
  if (!service_) return;
  if (service_->videoReady()) {
    service_->showVideo();
  } else {
    // Nothing is shown this time; a later request can play the video.
    loadNext();
  }
}

void RewardedVideo::onDeliverReward() {
  watchVideoSuccess();
  loadNext();
}

void RewardedVideo::watchVideoSuccess() { wallet_.earn(kVideoReward); }

// Needs a service: callers test for one or are called by it.
void RewardedVideo::loadNext() { service_->loadVideo(settings_.advertUnitId); }

}  // namespace latchkey::shell
