#pragma once

#include <chrono>
#include <string>

namespace latchkey::platform {

// Whether the screen may dim and lock as the device's settings say.
enum class IdleMode { normal, keepAwake };

class System {
 public:
  virtual ~System() = default;

  // "Linux", "Android" and so on.
  virtual std::string osName() const = 0;
  // 1 to 31, in local time.
  virtual int dayOfMonth() const = 0;
  // After this long without input the application is told that the user is idle.
  virtual void setIdleThreshold(std::chrono::seconds threshold) = 0;
  virtual void setIdleMode(IdleMode mode) = 0;
  // Closes the app once this turn of the event loop is over.
  virtual void exit() = 0;
};

}  // namespace latchkey::platform
