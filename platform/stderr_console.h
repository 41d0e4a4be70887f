#pragma once

#include <iostream>

#include "platform/debug_console.h"

namespace latchkey::platform {

// Writes each line to standard error, or, when it is not `shown`, nowhere.
class StderrConsole final : public DebugConsole {
 public:
  explicit StderrConsole(bool shown = true) : shown_(shown) {}
  void print(std::string_view line) override {
    if (shown_) std::cerr << line << '\n';
  }

 private:
  bool shown_;
};

}  // namespace latchkey::platform
