/*
 * Runs the prize wheel from opening to payment. Opening arms the wheel and the close button, a
 * press starts the spin and disarms both, and reaching the last frame records the spin, pays and
 * lets the panel be closed. Each opening arms the wheel afresh, so whether a spin is due must be
 * settled before the call.
 */
#include "shell/daily_spin_panel.h"

namespace latchkey::shell {
namespace {

using namespace std::chrono_literals;
using stage::Input;

constexpr int kSpinReward = 100;
constexpr int kSpunFrame = 11;
// Ten frames are over in a blink, so the picture of the wheel coasts on for a little.
constexpr stage::Duration kCoastingTime = 1300ms;

}  // namespace

DailySpinPanel::DailySpinPanel(Context& context, Wallet& wallet, std::function<void()> onPaid)
    : progress_(context.progress),
      wallet_(wallet),
      onPaid_(std::move(onPaid)),
      panel_(context, "spinPanel"),
      spinbt_(panel_->clip("spinbt")) {
  // Payment hangs on this frame, so the spin in spinOpen must end on the same one.
  spinbt_.onFrame(kSpunFrame, [this] { endspin(); });
}

void DailySpinPanel::doGiftBoxAction() {
  spinbt_.gotoAndStop(1);
  panel_.open();
  armCloseButton();
  spinbt_.onButton(Input::press, [this] { spinOpen(); });
}

void DailySpinPanel::spinOpen() {
  spinbt_.play(2, kSpunFrame, kCoastingTime);
  // Neither a second spin nor closing the panel can cut in before endspin has paid.
  for (stage::Clip* button : {&spinbt_, &panel_->clip("close_bt")}) {
    button->off(Input::press);
    button->setButton(false);
  }
}

void DailySpinPanel::endspin() {
  progress_.noteSpin();
  progress_.storeobject1();
  wallet_.earn(kSpinReward);
  onPaid_();
  // Only the close button is armed again, so one opening pays once.
  armCloseButton();
}

void DailySpinPanel::armCloseButton() {
  panel_->clip("close_bt").onButton(Input::press, [this] { panel_->hide(); });
}

}  // namespace latchkey::shell
