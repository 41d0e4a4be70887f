/*
 * Measures the built programs from outside, as separate processes. Desktop supplies a virtual X
 * display on which the real game is launched, clicked and looked at. For the longer measures a
 * Leader plays the same level in this process, and its `onCommand` hook passes each command on, as
 * mouse clicks to the game or as text lines to the driver program. The follower's answers never
 * steer the walk, so the two have to stay in step.
 */
#include <algorithm>
#include <thread>

#include "bench/child.h"
#include "bench/measures.h"
#include "tests/levels/playthrough.h"

// Last, because its macros have everyday names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace latchkey::bench {
namespace {

using namespace std::chrono_literals;

// A display of its own, black until something is drawn on it.
class Desktop {
 public:
  // Relies on the order of the members: the server starts first and writes its display number, say
  // 99, which becomes `:99` and is then opened. Destruction runs the other way, so the connection
  // closes before the server is stopped.
  Desktop() : name_(":" + server_.hear()), display_(XOpenDisplay(name_.c_str()), XCloseDisplay) {
    if (!display_) throw std::runtime_error("Xvfb does not start");
  }

  std::string game() const {
    return "env DISPLAY=" + name_ + " SDL_VIDEODRIVER=x11 XDG_DATA_HOME=" + data_.path().string() +
           " " LATCHKEY_BUILD_DIR "/latchkey";
  }

  void xdotool(const std::string& commands) const {
    // hear() waits for xdotool to close its output. Without it, the temporary Child would be
    // destroyed, and the command killed, at once.
    Child("env DISPLAY=" + name_ + " xdotool " + commands).hear();
  }

  // Samples 400 pixels in the middle row of the 1600x960 screen, x from 600 to 999. One pixel that
  // is not black counts as drawn; the mask leaves out bits beyond the 24 of colour.
  void waitUntilDrawnOn(bool drawn) const {
    constexpr int kWidth = 400;
    const auto deadline = Clock::now() + 20s;
    while (Clock::now() < deadline) {
      XImage* row = XGetImage(display_.get(), DefaultRootWindow(display_.get()), 600, 480, kWidth,
                              1, AllPlanes, ZPixmap);
      bool lit = false;
      for (int x = 0; x < kWidth; ++x) lit |= (XGetPixel(row, x, 0) & 0xFFFFFFU) != 0;
      XDestroyImage(row);
      if (lit == drawn) return;
      std::this_thread::sleep_for(1ms);
    }
    throw std::runtime_error("the window does not change");
  }

 private:
  platform::TemporaryFolder data_;
  Child server_{"Xvfb -displayfd 1 -nocursor -noreset -br -screen 0 1600x960x24"};
  std::string name_;
  std::unique_ptr<Display, int (*)(Display*)> display_;
};

// A game in this process, whose commands another can be made to follow.
struct Leader {
  platform::TemporaryFolder data;
  test::RecordingConsole console;
  drive::Driver driver{{test::kAssets, data.path()}, console};
};

}  // namespace

void launchToFirstFrame(benchmark::State& state) {
  constexpr int kLaunches = 9;
  const Desktop desktop;
  std::vector<double> times;
  while (state.KeepRunning()) {
    for (int launch = 0; launch < kLaunches; ++launch) {
      // The window of the previous launch must be gone first, or its picture would be taken for
      // the new one's.
      desktop.waitUntilDrawnOn(false);
      const auto start = Clock::now();
      const Child game(desktop.game());
      desktop.waitUntilDrawnOn(true);
      times.push_back(milliseconds(Clock::now() - start));
    }
  }
  std::ranges::sort(times);
  state.counters["median_ms"] = times[times.size() / 2];
  state.counters["worst_ms"] = times.back();
}

void processorAtRest(benchmark::State& state) {
  constexpr auto kWatch = 20s;
  const Desktop desktop;
  const Child game(desktop.game());
  // At this place and size, a point of the stage times `kPixelsPerUnit` is a point of the screen,
  // which the clicks below rely on.
  desktop.xdotool(
      "search --sync --onlyvisible --name ^Latchkey$ windowmove 0 0 windowsize 1600 960");
  Leader leader;
  walk::Walker walker(leader.driver, test::kAssets, 1);
  walker.hands().onCommand = [&](const std::string& command, auto /*took*/) {
    std::istringstream words(command);
    std::string verb;
    Point at;
    // A command without a verb and two coordinates is not a click; the real game is given five
    // seconds instead.
    if (!(words >> verb >> at.x >> at.y)) return std::this_thread::sleep_for(5s);
    desktop.xdotool("mousemove " + std::to_string(std::lround(at.x * kPixelsPerUnit)) + " " +
                    std::to_string(std::lround(at.y * kPixelsPerUnit)) + " click 1");
  };
  walker.enterLevel();
  while (state.KeepRunning()) {
    const double before = game.processorSeconds();
    std::this_thread::sleep_for(kWatch);
    // Processor time over elapsed time: 0.5 s used in 20 s is 2.5 percent.
    state.counters["percent_of_a_core"] =
        100 * (game.processorSeconds() - before) / static_cast<double>(kWatch.count());
  }
}

void memoryOverAllLevels(benchmark::State& state) {
  const platform::TemporaryFolder folder;
  Child program(LATCHKEY_BUILD_DIR "/latchkey-drive --data " + folder.path().string());
  const auto ask = [&program](const std::string& command) {
    program.say(command);
    // Waiting for the answer to each command keeps the program level with the leader.
    if (program.hear() != R"({"ok":true})")
      throw std::runtime_error("the driver fails at " + command);
  };
  Leader leader;
  while (state.KeepRunning()) {
    for (const int level : test::shippedLevels()) {
      walk::Walker walker(leader.driver, test::kAssets, level);
      std::set<std::string> seen;
      walker.hands().onCommand = [&](const std::string& command, auto /*took*/) {
        ask(command);
        // The first sight of each view is also saved as a picture, so that the program has to draw
        // it.
        if (seen.insert(walker.hands().label()).second)
          ask("shot " + (folder.path() / "shot.png").string());
      };
      walker.enterLevel();
      for (const walk::Step& step : walk::readWalkthrough(walk::walkthroughOf(level))) {
        // Views that the walkthrough has no need of are looked at too.
        walker.goTo(step.view);
        for (const auto& [label, view] : walker.rules().views) {
          if (!seen.contains(label) && walker.hands().reach(label) &&
              view.kind == runtime::ViewKind::zoom) {
            walker.goTo(label);
            // Back to the step's own view, from which the next look and play() set out.
            walker.goTo(step.view);
          }
        }
        walker.play(step);
      }
      // The peak covers the program's whole life, so a level's figure includes the levels before
      // it and can only stay or rise. The added 0 gives the names equal length, so that they sort
      // by number.
      state.counters[runtime::numbered(level < 10 ? "peak_MiB_0" : "peak_MiB_", level)] =
          program.mebibytes("VmHWM");
    }
  }
}

}  // namespace latchkey::bench
