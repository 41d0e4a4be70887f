#include "shell/wallet.h"

#include <cmath>
#include <iomanip>
#include <sstream>

#include "stage/leaves.h"

namespace latchkey::shell {

void Wallet::earn(int coins) {
  context_.progress.coinPoint += coins;
  Updatefun();
}

void Wallet::Updatefun() {
  // On the game page the search keeps out of the level, whose panels have such texts too.
  const stage::Clip& page = context_.pages.content();
  showIn(context_.pages.on(Page::game) ? page.clip("InGameHud") : page);
  showIn(context_.pages.panel("purchasepanel"));
  context_.progress.storeobject();
}

void Wallet::showIn(const stage::Node& holder) const {
  auto* totalcoins = dynamic_cast<stage::TextField*>(holder.find("totalcoins"));
  if (!totalcoins) return;
  std::ostringstream digits;
  digits << std::fixed << std::setprecision(0) << std::floor(context_.progress.coinPoint);
  totalcoins->setText(digits.str());
}

}  // namespace latchkey::shell
