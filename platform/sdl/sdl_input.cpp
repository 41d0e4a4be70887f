/*
 * Turns SDL events into pointer, back-key and focus calls on the application. Mouse and finger
 * events both end in point(), which lets one pointer through at a time, notes the input with the
 * idle watch and keeps the last position in at_. That position is used again where there is no
 * fresh one: when the mouse leaves the window, after a finger lifts, and when losing focus ends a
 * press.
 */
#include "platform/sdl/sdl_input.h"

#include <SDL.h>

#include <algorithm>

namespace latchkey::platform {
namespace {

// No finger shares this pair, since touch() turns away events with SDL_MOUSE_TOUCHID.
constexpr std::pair<std::int64_t, std::int64_t> kMouse{SDL_MOUSE_TOUCHID, 0};

// A drag that leaves the window stays at the page's edge, as it would on a touch screen.
double within(double length, double share) {
  // Stopping 0.01 short keeps the result inside the page: a share of 1 on a length of 400 gives
  // 399.99, not 400.
  return std::clamp(share * length, 0.0, length - 0.01);
}

}  // namespace

void SdlInput::handle(const SDL_Event& event, Point windowSize) {
  const auto mouse = [&](PointerAction action, const auto& data) {
    // SDL repeats touches as mouse events.
    if (data.which == SDL_TOUCH_MOUSEID) return;
    point(action, kMouse, {data.x / windowSize.x, data.y / windowSize.y});
  };
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) mouse(PointerAction::press, event.button);
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) mouse(PointerAction::release, event.button);
      break;
    case SDL_MOUSEMOTION:
      mouse(PointerAction::move, event.motion);
      break;
    case SDL_FINGERDOWN:
      touch(PointerAction::press, event);
      break;
    case SDL_FINGERMOTION:
      touch(PointerAction::move, event);
      break;
    case SDL_FINGERUP:
      touch(PointerAction::release, event);
      break;
    case SDL_KEYDOWN:
      idle_.noteInput(application_);
      if (const SDL_Keycode key = event.key.keysym.sym;
          event.key.repeat == 0 && (key == SDLK_ESCAPE || key == SDLK_AC_BACK)) {
        application_.backKey();
      }
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      setFocus(false);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      setFocus(true);
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) setFocus(false);
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) setFocus(true);
      // During a press the drag goes on outside the window, so leaving is not reported.
      if (event.window.event == SDL_WINDOWEVENT_LEAVE && !down_) {
        application_.pointer(PointerAction::leave, at_);
      }
      break;
    default:
      break;
  }
}

bool SdlInput::point(PointerAction action, Pointer pointer, Point share) {
  if (down_ && down_ != pointer) return false;
  const bool hovering = action == PointerAction::move && pointer == kMouse;
  // With nothing down, only a press or a mouse move counts. A release that arrives after
  // setFocus() has already ended the press is dropped here.
  if (!down_ && action != PointerAction::press && !hovering) return false;

  if (action == PointerAction::press) down_ = pointer;
  if (action == PointerAction::release) down_.reset();
  // A mouse that only crosses a window in the background must not bring the music back.
  if (focused_ || !hovering) idle_.noteInput(application_);
  at_ = {within(kPage.width, share.x), within(kPage.height, share.y)};
  application_.pointer(action, at_);
  return true;
}

void SdlInput::touch(PointerAction action, const SDL_Event& event) {
  const SDL_TouchFingerEvent& finger = event.tfinger;
  if (finger.touchId == SDL_MOUSE_TOUCHID) return;
  // A lifted finger does not hover as a mouse does, so its release is followed by a leave.
  if (point(action, {finger.touchId, finger.fingerId}, {finger.x, finger.y}) && !down_) {
    application_.pointer(PointerAction::leave, at_);
  }
}

void SdlInput::setFocus(bool focused) {
  // Focus can be reported by both window and app events; only a real change goes further.
  if (std::exchange(focused_, focused) == focused) return;
  // The release may go to another window, and a drag must not hang on.
  if (!focused && std::exchange(down_, std::nullopt)) {
    application_.pointer(PointerAction::release, at_);
  }
  application_.focusChanged(focused);
}

}  // namespace latchkey::platform
