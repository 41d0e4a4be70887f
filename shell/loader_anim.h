#pragma once

#include <functional>
#include <string>

#include "stage/clip.h"
#include "stage/leaves.h"

namespace latchkey::shell {

// The loading animation of the game page.
class LoaderAnim {
 public:
  explicit LoaderAnim(const stage::Node& gamePage) : clip_(gamePage.clip("LoaderAnim")) {}

  void begin(int lev, bool isDownload, std::function<void()> retry) const {
    clip_.field("ttx").setText(std::to_string(lev));
    clip_.clip("downloadNote").setVisible(isDownload);
    retryButton().onButton(stage::Input::press, std::move(retry));
  }
  void showProgress(int percent) const {
    clip_.clip("loder").gotoAndStop(percent);
    clip_.field("percent").setText(std::to_string(percent) + "%");
    retryButton().hide();
  }
  // The network is gone: the notice of the network check says so, and the page offers a retry.
  void offerRetry() const {
    failNote().hide();
    retryButton().show();
  }
  // The level did not come, though the network is there as far as the game can tell.
  void showFailure() const {
    clip_.clip("downloadNote").hide();
    failNote().show();
    retryButton().show();
  }

  bool visible() const { return clip_.visible(); }
  void hide() const { clip_.hide(); }

 private:
  stage::Clip& retryButton() const { return clip_.clip("refresh_bt"); }
  stage::Clip& failNote() const { return clip_.clip("failNote"); }

  stage::Clip& clip_;
};

}  // namespace latchkey::shell
