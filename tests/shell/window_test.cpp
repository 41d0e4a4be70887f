// The real program in a real window, worked by real clicks. The driver plays along in a data folder
// of its own: it says where to click, and its shot is what the window must then come to show.

#include <gtest/gtest.h>
#include <png.h>

#include <thread>

#include "platform/sha256.h"
#include "tests/shell/player.h"
#include "tests/shell/process.h"
#include "tests/support/files.h"
#include "tests/support/https_server.h"

namespace latchkey::test {
namespace {

using namespace std::chrono_literals;

constexpr int kWidth = 1600;
constexpr int kHeight = 960;
// 1600 x 960 x 4 = 6,144,000 bytes, the size of the driver's shot and of the pixels in the X
// server's dump.
constexpr size_t kFrameBytes = size_t{kWidth} * kHeight * 4;

// Looks at the clock only after the condition has failed, so the condition is tried at least once,
// and one that comes true late in a slow check still counts.
bool comesTrue(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + 90s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(30ms);
  }
  return true;
}

// Blue, green, red and a byte that means nothing, as the X server keeps them.
std::string pixelsOf(const std::string& pngFile) {
  png_image image{.version = PNG_IMAGE_VERSION};
  std::string pixels(kFrameBytes, 0);
  png_image_begin_read_from_file(&image, pngFile.c_str());
  image.format = PNG_FORMAT_BGRA;
  // The size must be checked before the read fills pixels, which has room for exactly one frame.
  // PNG_IMAGE_SIZE depends on the format, so that is set first.
  if (PNG_IMAGE_SIZE(image) != kFrameBytes ||
      !png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
    throw std::runtime_error(pngFile + " is not a frame");
  }
  return pixels;
}

// Runs the program on a display of its own, beside a twin that gets the same input. Members end in
// reverse order: after the program goes Xvfb, then the level server, and only then the temporary
// folder in which the first two write.
class Window : public testing::Test {
 protected:
  Window() {
    const std::string number = folder_ + "/display";
    // With -displayfd Xvfb picks a free display and writes its number to standard output, here a
    // file. With -fbdir it keeps the screen in a file that catchUp can read.
    xvfb_.emplace("Xvfb -displayfd 1 -nocursor -noreset -screen 0 1600x960x24 -fbdir " + folder_ +
                  " >" + number);
    // Waiting for the newline keeps a half-written number, such as the 1 of 12, from being used.
    if (!comesTrue([&] { return readFile(number).ends_with('\n'); })) {
      throw std::runtime_error("Xvfb does not start");
    }
    display_ = "env DISPLAY=:" + std::to_string(std::stoi(readFile(number))) + " ";

    server_.serve("/level11.pack", smallLevel());
    writeFile(folder_ + "/digests", platform::sha256Hex(smallLevel()) + "  level11.pack\n");
    // startOnGrid hands the same variables to the program, so both games fetch the level from the
    // local server.
    twin.environment = {{"LATCHKEY_LEVEL_SERVER", server_.address()},
                        {"LATCHKEY_LEVEL_DIGESTS", folder_ + "/digests"},
                        {"LATCHKEY_CA_FILE", server_.caFile()},
                        {"LATCHKEY_PROBE_URL", ""}};
  }

  // May be called again: the program and the driver are replaced, but both data folders stay, so
  // progress carries over.
  void startOnGrid() {
    std::string variables = "SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy XDG_DATA_HOME=" + folder_;
    for (const auto& [name, value] : twin.environment) {
      variables.append(" " + name).append("=" + value);
    }
    program.emplace(display_ + variables + " " LATCHKEY_BUILD_DIR "/latchkey");
    // At the corner and in full size, the window's coordinates are the screen's, which both the
    // clicks and the comparison of pixels rely on.
    xdotool("search --sync --onlyvisible --name ^Latchkey$ windowmove 0 0 windowsize 1600 960");
    twin.start();
    catchUp();
    click("continue_btn");
    click("langpanel/nexttxt");
  }

  void clickWithoutLooking(std::string_view path) {
    // Read before the twin is touched, while both games still show the same scene.
    const Point at = twin.pointOn(path) * kPixelsPerUnit;
    xdotool("mousemove " + std::to_string(std::lround(at.x)) + " " +
            std::to_string(std::lround(at.y)) + " click 1");
    twin.touch(path);
  }
  void click(std::string_view path) {
    clickWithoutLooking(path);
    catchUp();
  }
  void pressEscape() {
    xdotool("key Escape");
    twin.back();
    catchUp();
  }

  DrivenGame twin;

 private:
  void xdotool(const std::string& commands) const {
    // A search that never finds its window is ended by timeout with a status other than 0, so it
    // throws instead of hanging.
    if (Process(display_ + "timeout 90 xdotool " + commands).finish() != 0) {
      throw std::runtime_error("xdotool fails at: " + commands);
    }
  }

  // Waits until the window shows, pixel for pixel, what the driver does.
  void catchUp() {
    // The shot has to be of a scene at rest, since the window could run past a moment in
    // mid-animation.
    twin.settle();
    twin.run("shot " + folder_ + "/shot.png");
    const std::string wanted = pixelsOf(folder_ + "/shot.png");
    const bool same = comesTrue([&] {
      const std::string dump = readFile(folder_ + "/Xvfb_screen0");
      // The dump has a header before its pixels, so the frame is counted from the end.
      const std::string_view shown = std::string_view(dump).substr(dump.size() - kFrameBytes);
      for (size_t at = 0; at < kFrameBytes; at += 4) {
        if (shown.compare(at, 3, wanted, at, 3) != 0) return false;
      }
      return true;
    });
    if (!same) throw std::runtime_error("the window differs from the shot on " + twin.page());
  }

  platform::TemporaryFolder temporary_;
  std::string folder_ = temporary_.path();
  HttpsServer server_;
  std::optional<Process> xvfb_;
  std::string display_;  // goes before a command

 protected:
  std::optional<Process> program;  // last, so that it ends before its display does
};

TEST_F(Window, PlaysFromTheSplashIntoALevelAndASecondStartFindsWhatWasBought) {
  startOnGrid();
  click("dragger/dragger/S11");
  ASSERT_TRUE(twin.shows("gameMc/play_btn"));
  pressEscape();
  click("gamesClose_mc/yes_btn");
  click("nextlevel");
  click("dragger/dragger/S21");
  click("levelpanel/opt/btnok");
  pressEscape();
  // This click ends the program, so there is no window left to compare.
  clickWithoutLooking("gamesClose_mc/yes_btn");
  EXPECT_EQ(program->finish(), 0);

  startOnGrid();
  click("nextlevel");
  // A new record starts with 200 coins, so 0 shows that the purchase was saved.
  EXPECT_EQ(twin.textOf("totalcoins"), "0");
  EXPECT_EQ(twin.frameOf("dragger/dragger/S21"), 2);
}

TEST(NoDisplay, IsSaidInOneLine) {
  const platform::TemporaryFolder folder;
  const std::string log = folder.path() / "log";
  // Without WAYLAND_DISPLAY a client still tries the default socket in XDG_RUNTIME_DIR, so that
  // points to a folder without one.
  EXPECT_EQ(Process("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR=" +
                    folder.path().string() + " " LATCHKEY_BUILD_DIR "/latchkey 2>" + log)
                .finish(),
            1);
  const std::string said = readFile(log);
  EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
}

}  // namespace
}  // namespace latchkey::test
