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
  void offerRetry() const { retryButton().show(); }

  bool visible() const { return clip_.visible(); }
  void hide() const { clip_.hide(); }

 private:
  stage::Clip& retryButton() const { return clip_.clip("refresh_bt"); }

  stage::Clip& clip_;
};

}  // namespace latchkey::shell
