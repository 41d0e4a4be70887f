#pragma once

#include <chrono>

namespace latchkey::stage {

using Duration = std::chrono::microseconds;

// Timelines run at 30 frames a second.
inline constexpr Duration kFrameTime{33'333};

enum class Ease { linear, in, out, inOut };

// Maps the share of the time that has passed to the share of the way that is done.
inline double eased(Ease ease, double t) {
  switch (ease) {
    case Ease::in:
      return t * t;
    case Ease::out:
      return t * (2 - t);
    case Ease::inOut:
      return t * t * (3 - 2 * t);
    case Ease::linear:
      break;
  }
  return t;
}

}  // namespace latchkey::stage
