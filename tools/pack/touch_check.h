#pragma once

#include <string>
#include <vector>

#include "runtime/level.h"

namespace latchkey::pack {

struct TouchFault {
  std::string view;
  std::string cause;
};

// Puts each member of each view through its phases, and finds the targets that are too small for a
// finger, lie off the page or under the chrome, or overlap another, and the places where things are
// dropped that overlap another of the same phase.
std::vector<TouchFault> checkTouch(const runtime::Level& level);

}  // namespace latchkey::pack
