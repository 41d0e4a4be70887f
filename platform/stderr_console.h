#pragma once

#include <iostream>

#include "platform/debug_console.h"

namespace latchkey::platform {

class StderrConsole final : public DebugConsole {
 public:
  void print(std::string_view line) override { std::cerr << line << '\n'; }
};

}  // namespace latchkey::platform
