/*
 * Runs the application in turns on one thread: show a frame if one is due, sleep until an event or
 * the nearest deadline, then hand over the elapsed time, the input and the network's results, and
 * commit the stores. Drawing is held to the display's pace, while events are handled as soon as
 * they wake the loop.
 */
#include "platform/sdl/event_loop.h"

#include <SDL.h>

#include <algorithm>

#include "platform/sdl/sdl_input.h"

namespace latchkey::platform {
namespace {

using Clock = std::chrono::steady_clock;

class EventLoop {
 public:
  EventLoop(Application& application, const FrontEnd& front)
      : application_(application), front_(front), input_(application, front.system.idleWatch()) {}

  void run() {
    while (!front_.system.exitAsked()) {
      if (wantsFrame() && Clock::now() >= nextFrame_) showFrame();
      front_.window.setHandCursor(application_.showsHandCursor());
      sleep();
      turn();
    }
  }

 private:
  void turn() {
    const auto elapsed = std::chrono::floor<Elapsed>(Clock::now() - handedIn_);
    // Only the whole units handed over are added, so the fraction carries into the next turn and
    // no time is lost.
    handedIn_ += elapsed;
    application_.advance(elapsed);
    front_.system.idleWatch().advance(elapsed, application_);

    const bool wasFocused = input_.focused();
    for (SDL_Event event; !front_.system.exitAsked() && SDL_PollEvent(&event) != 0;) handle(event);
    front_.network.poll();

    // Compared across the whole queue, so focus lost and regained within one turn does not flush.
    if (wasFocused && !input_.focused()) front_.stores.flush();
    front_.stores.commit();
  }

  void handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) front_.system.exit();
    if (event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                          event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)) {
      exposed_ = true;
    }
    input_.handle(event, front_.window.size());
  }

  bool wantsFrame() const {
    // While minimised, exposed_ stays set, and the full picture is presented once the window is
    // back.
    return (exposed_ || application_.needsRedraw()) && !front_.window.minimised();
  }

  void showFrame() {
    // Counted from before the drawing, so drawing time is part of the period and not added to it.
    nextFrame_ = Clock::now() + framePeriod();
    front_.canvas.beginFrame();
    application_.draw(front_.canvas);
    const Bitmap& frame = front_.canvas.frame();
    // A frame that changed nothing is not shown again, unless the window lost its picture.
    if (exposed_) {
      front_.window.present(frame, {0, 0, 1.0 * frame.width(), 1.0 * frame.height()});
    } else if (!front_.canvas.changed().empty()) {
      front_.window.present(frame, front_.canvas.changed());
    }
    exposed_ = false;
  }

  // A little short, so that where presenting waits for the display, the display sets the pace.
  Elapsed framePeriod() const { return front_.window.refreshPeriod() * 9 / 10; }

  void sleep() {
    const Clock::time_point now = Clock::now();
    const auto until = [&](Clock::time_point then) {
      // Rounded up, since waking just short of the deadline would only send the loop round again;
      // a deadline already past gives zero.
      return std::max(Elapsed{}, std::chrono::ceil<Elapsed>(then - now));
    };
    auto wait = sooner(front_.network.nextWake(), front_.system.idleWatch().nextWake());
    if (wantsFrame()) wait = sooner(wait, until(nextFrame_));
    if (const auto wake = application_.nextWake()) {
      // At least one frame period, so an application that wants waking at once does not keep the
      // loop spinning.
      wait = sooner(wait, until(handedIn_ + std::max(*wake, framePeriod())));
    }

    if (wait) {
      // The one-hour limit keeps the count, at most 3,600,000, well inside an int.
      const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(
          std::min<Elapsed>(*wait, std::chrono::hours(1)));
      // With a null event SDL leaves what arrived in the queue, for turn() to poll.
      SDL_WaitEventTimeout(nullptr, static_cast<int>(milliseconds.count()));
    } else {
      SDL_WaitEvent(nullptr);
    }
  }

  Application& application_;
  FrontEnd front_;
  SdlInput input_;
  Clock::time_point handedIn_ = Clock::now();  // the application's time has reached this
  Clock::time_point nextFrame_;
  bool exposed_ = true;
};

}  // namespace

void runEventLoop(Application& application, const FrontEnd& frontEnd) {
  EventLoop(application, frontEnd).run();
}

}  // namespace latchkey::platform
