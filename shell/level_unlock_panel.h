#pragma once

#include <functional>

#include "shell/panel.h"
#include "shell/store_panel.h"
#include "shell/wallet.h"

namespace latchkey::shell {

// The grid page's offer to open a locked level for coins. It keeps no state, so each of its
// handlers holds a copy of it.
class LevelUnlockPanel {
 public:
  LevelUnlockPanel(Context& context, Wallet& wallet, StorePanel& store)
      : context_(context),
        wallet_(wallet),
        store_(store),
        panel_(context, context.pages.content().clip("levelpanel")) {}

  // Shows the offer for the chosen level, or the way to the store when the coins do not reach.
  void levelopen_Func(const std::function<void()>& onUnlocked) const;

 private:
  bool buy() const;

  Context& context_;
  Wallet& wallet_;
  StorePanel& store_;
  Panel panel_;
};

}  // namespace latchkey::shell
