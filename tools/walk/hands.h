#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "tools/drive/driver.h"

namespace latchkey::walk {

// What is wanted cannot be done as the game stands.
struct Stuck : std::runtime_error {
  using runtime_error::runtime_error;
};

// Looks at the game and touches it, through the driver's commands alone. An element is named by the
// end of its path.
class Hands {
 public:
  explicit Hands(drive::Driver& driver) : driver_(driver) {}

  // Told of each command that has been carried out, and of how long that really took.
  std::function<void(const std::string& command, std::chrono::nanoseconds took)> onCommand;

  const nlohmann::json& state();
  // The label of the hosted scene; empty when there is none.
  std::string label();
  bool isSet(const std::string& flag);

  std::optional<Point> reach(const std::string& element);
  // These throw Stuck when the element is not there.
  Point pointOn(const std::string& element);
  Point centreOf(const std::string& element);

  // Each waits for the game to settle afterwards.
  void tap(Point at);
  void tap(const std::string& element) { tap(pointOn(element)); }
  void drag(Point from, Point to);
  void run(const std::string& command);

 private:
  drive::Driver& driver_;
  nlohmann::json state_;  // null when it has to be asked for again
};

}  // namespace latchkey::walk
