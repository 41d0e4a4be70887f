#pragma once

#include <functional>

#include "runtime/host.h"
#include "stage/clip.h"

namespace latchkey::runtime {

// The offers of a hint and of a skip. They cover the scene but lie outside it, so the input lock
// does not touch them. Without the shell nothing is on offer.
class CoinPanels : public stage::Behaviour {
 public:
  static constexpr int kHintPrice = 15;
  static constexpr int kSkipPrice = 25;

  CoinPanels(stage::Node& levelRoot, const Host& host) : root_(levelRoot), host_(host) {}

  // `bought` runs after the payment, in the same turn, so the two are stored together.
  void offerHint(std::function<void()> bought) {
    offer("hintpanel", kHintPrice, std::move(bought));
  }
  void offerSkip(std::function<void()> bought) {
    offer("skippanel", kSkipPrice, std::move(bought));
  }
  // Closes whichever panel is open, and forgets its offer.
  void skippanelclose_btfun1();

 private:
  void offer(const std::string& name, int price, std::function<void()> bought);
  // Closes the panel and opens the shell's store.
  void btnearn_btfun1();

  stage::Node& root_;
  const Host& host_;
  stage::Clip* open_ = nullptr;
};

}  // namespace latchkey::runtime
