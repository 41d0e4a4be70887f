#pragma once

#include <optional>

#include "platform/idle_watch.h"
#include "platform/system.h"

namespace latchkey::platform {

// The real system, and what the game has asked of its front end. Needs no display.
class SdlSystem final : public System {
 public:
  // `fixedDay` stands in for the calendar.
  explicit SdlSystem(std::optional<int> fixedDay = std::nullopt) : fixedDay_(fixedDay) {}

  std::string osName() const override;
  int dayOfMonth() const override;
  void setIdleThreshold(std::chrono::seconds threshold) override { idle_.setThreshold(threshold); }
  void setIdleMode(IdleMode mode) override;
  void exit() override { exitAsked_ = true; }

  IdleWatch& idleWatch() { return idle_; }
  bool exitAsked() const { return exitAsked_; }

 private:
  std::optional<int> fixedDay_;
  IdleWatch idle_;
  bool exitAsked_ = false;
};

}  // namespace latchkey::platform
