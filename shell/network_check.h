#pragma once

#include "shell/context.h"

namespace latchkey::shell {

// Shows the no-network notice and, while a level loads, the retry button. Without a probe address
// it contacts nothing.
class NetworkCheck {
 public:
  explicit NetworkCheck(const Context& context)
      : context_(context), netcheck_(context.pages.panel("netcheck")) {}

  // Starts to probe, and probes anew whenever the device changes its network.
  void init1();
  // Probes anew.
  void netConnection();

  // What the last report said; true until one comes, and always without a probe address.
  bool available() const { return available_; }
  // Turns the notice to the current language.
  void translate();

 private:
  void onNetworkChange();
  void announceStatus(bool available);
  void showUnavailable();

  const Context& context_;
  stage::Clip& netcheck_;  // the notice
  platform::Request changes_;
  platform::Request monitor_;
  bool available_ = true;
};

}  // namespace latchkey::shell
