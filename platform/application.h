#pragma once

#include <chrono>
#include <optional>

#include "platform/canvas.h"
#include "platform/geometry.h"

namespace latchkey::platform {

using Elapsed = std::chrono::microseconds;

// The shorter of two waits, where nothing means for ever.
inline std::optional<Elapsed> sooner(std::optional<Elapsed> a, std::optional<Elapsed> b) {
  return !a || (b && *b < *a) ? b : a;
}

// `leave` says that the mouse has left the window, or that a lifted finger hovers nowhere.
enum class PointerAction { press, move, release, leave };

// The game as a front end sees it. In one turn of its event loop a front end hands in the elapsed
// time, then the input and the network's reports, commits the stores, and draws if need be.
class Application {
 public:
  virtual ~Application() = default;

  virtual void advance(Elapsed elapsed) = 0;
  // `at` is on the page.
  virtual void pointer(PointerAction action, Point at) = 0;
  virtual void backKey() = 0;
  virtual void focusChanged(bool focused) = 0;
  // True once the idle threshold has passed without input; false just before the next input.
  virtual void idleChanged(bool idle) = 0;

  // Whether the picture has changed since the last `draw`.
  virtual bool needsRedraw() const = 0;
  virtual void draw(Canvas& canvas) = 0;
  // How long the front end may sleep: zero while something moves, nothing when only input can
  // change anything.
  virtual std::optional<Elapsed> nextWake() const = 0;
  virtual bool showsHandCursor() const = 0;
};

}  // namespace latchkey::platform
