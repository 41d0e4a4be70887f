#pragma once

#include <optional>

#include "platform/application.h"

namespace latchkey::platform {

// Tells the application when the user goes idle and comes back. Every front end keeps one.
class IdleWatch {
 public:
  void setThreshold(Elapsed threshold) { threshold_ = threshold; }

  void advance(Elapsed elapsed, Application& application) {
    quiet_ += elapsed;
    if (idle_ || !threshold_ || quiet_ < *threshold_) return;
    idle_ = true;
    application.idleChanged(true);
  }

  // To be called before the input is handed on.
  void noteInput(Application& application) {
    quiet_ = {};
    if (!idle_) return;
    idle_ = false;
    application.idleChanged(false);
  }

  std::optional<Elapsed> nextWake() const {
    if (idle_ || !threshold_) return std::nullopt;
    return *threshold_ - quiet_;
  }

 private:
  std::optional<Elapsed> threshold_;
  Elapsed quiet_{};
  bool idle_ = false;
};

}  // namespace latchkey::platform
