#pragma once

#include <string_view>

namespace latchkey::platform {

class Browser {
 public:
  virtual ~Browser() = default;

  // Opens an https address in a new window; any other address is ignored.
  virtual void open(std::string_view address) = 0;
};

}  // namespace latchkey::platform
