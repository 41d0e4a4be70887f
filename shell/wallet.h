#pragma once

#include "shell/context.h"

namespace latchkey::shell {

// Changes the coin balance and keeps its texts true.
class Wallet {
 public:
  explicit Wallet(Context& context) : context_(context) {}

  bool covers(int price) const { return context_.progress.coinPoint >= price; }
  void earn(int coins);
  // Shows the balance on the page and in the store panel, and saves it.
  void Updatefun();
  // Writes the balance into the text `totalcoins` of `holder`, if it has one.
  void showIn(const stage::Node& holder) const;

 private:
  Context& context_;
};

}  // namespace latchkey::shell
