#pragma once

#include <functional>

#include "platform/browser.h"

namespace latchkey::platform {

// Hands an address to the desktop's opener as one argument, never through a shell.
class SdlBrowser final : public Browser {
 public:
  using Opener = std::function<void(const char* address)>;

  SdlBrowser();
  explicit SdlBrowser(Opener opener) : opener_(std::move(opener)) {}

  void open(std::string_view address) override;

 private:
  Opener opener_;
};

}  // namespace latchkey::platform
