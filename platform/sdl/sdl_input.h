#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "platform/application.h"
#include "platform/idle_watch.h"

union SDL_Event;

namespace latchkey::platform {

// Turns SDL's mouse, touch, key and focus events into the application's. There is one pointer:
// while the mouse or a finger is down, everything else that points is ignored.
class SdlInput {
 public:
  SdlInput(Application& application, IdleWatch& idle) : application_(application), idle_(idle) {}

  // `windowSize` is in the units of SDL's mouse positions.
  void handle(const SDL_Event& event, Point windowSize);

  bool focused() const { return focused_; }

 private:
  // A touch screen and a finger on it.
  using Pointer = std::pair<std::int64_t, std::int64_t>;

  // `share` runs from 0 to 1 across the window. False when the event is ignored.
  bool point(PointerAction action, Pointer pointer, Point share);
  void touch(PointerAction action, const SDL_Event& event);
  void setFocus(bool focused);

  Application& application_;
  IdleWatch& idle_;
  std::optional<Pointer> down_;
  Point at_;
  bool focused_ = true;
};

}  // namespace latchkey::platform
