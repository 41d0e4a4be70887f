#pragma once

#include <functional>

#include "shell/panel.h"
#include "shell/wallet.h"

namespace latchkey::shell {

// The wheel that pays coins once a day.
class DailySpinPanel {
 public:
  DailySpinPanel(Context& context, Wallet& wallet, std::function<void()> onPaid);

  // Opens the panel with the wheel at rest.
  void doGiftBoxAction();

 private:
  void spinOpen();  // starts the wheel
  void endspin();
  void armCloseButton();

  ProgressStore& progress_;
  Wallet& wallet_;
  std::function<void()> onPaid_;
  Panel panel_;
  stage::Clip& spinbt_;  // the wheel
};

}  // namespace latchkey::shell
