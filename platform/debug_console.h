#pragma once

#include <string_view>

namespace latchkey::platform {

// Takes diagnostic lines. They never reach standard output.
class DebugConsole {
 public:
  virtual ~DebugConsole() = default;

  virtual void print(std::string_view line) = 0;
};

}  // namespace latchkey::platform
