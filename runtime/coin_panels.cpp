/*
 * Shows a panel that sells something for coins, one panel at a time. offer() picks between two
 * faces by the balance: a buy button, or a button that leads to earning more. Buying closes the
 * panel, takes the price and then runs the caller's callback.
 */
#include "runtime/coin_panels.h"

#include <iomanip>
#include <sstream>

#include "stage/leaves.h"

namespace latchkey::runtime {

using stage::Input;

void CoinPanels::offer(const std::string& name, int price, std::function<void()> bought) {
  LevelParent* shell = host_.theParent;
  if (!shell) return;
  skippanelclose_btfun1();
  open_ = &root_.add<stage::Clip>(host_.chrome(name), name);
  open_->setBlocker(true);
  std::ostringstream balance;
  // In the default format a floating-point balance of 1000000 would read 1e+06.
  balance << std::fixed << std::setprecision(0) << shell->coinPoint();
  open_->field("totalcoins").setText(balance.str());
  open_->clip("close_bt").onButton(Input::release, [this] { skippanelclose_btfun1(); });

  stage::Clip& opt = open_->clip("opt");
  if (shell->coinPoint() < price) {
    opt.gotoAndStop(2);
    return opt.clip("btnearn").onButton(Input::press, [this] { btnearn_btfun1(); });
  }
  opt.clip("btnok").onButton(Input::press, [this, shell, name, price, bought = std::move(bought)] {
    // The balance may have changed while the panel was open. If it fell from 30 to 10 with a price
    // of 25, the offer is made anew and shows the earn button.
    if (shell->coinPoint() < price) return offer(name, price, bought);
    skippanelclose_btfun1();
    shell->lowerCoinPoint(price);
    shell->Updatefun();
    shell->storeobject1();
    bought();
  });
}

void CoinPanels::skippanelclose_btfun1() {
  // The pointer is cleared before the removal, so closing again does nothing.
  if (open_) std::exchange(open_, nullptr)->remove();
}

void CoinPanels::btnearn_btfun1() {
  skippanelclose_btfun1();
  host_.theParent->purchaseEarn();
}

}  // namespace latchkey::runtime
