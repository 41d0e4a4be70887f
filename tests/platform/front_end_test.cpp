/*
 * Exercises the SDL side of the program without a real screen or speaker. Input tests build SDL
 * events by hand, pass them through SdlInput and compare the lines a recording application wrote
 * down. The loop test runs the real event loop on SDL's dummy video driver until the application
 * reports idleness. Browser tests capture the addresses let through, and audio tests count busy
 * mixer channels.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include "platform/sdl/event_loop.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_browser.h"
#include "platform/sdl/sdl_input.h"
#include "platform/temporary_folder.h"
#include "tests/support/files.h"
#include "tests/support/recorders.h"

namespace latchkey::platform {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using testing::ElementsAre;

// Writes down its input. It never changes by itself, so it is drawn only when the window needs it.
struct StillApplication : Application {
  void advance(Elapsed /*elapsed*/) override { ++turns; }
  // The names are picked by the numeric value of the action, so their order must follow the
  // enumerators of PointerAction; at() throws for a value past the end. Coordinates are cut to
  // whole numbers.
  void pointer(PointerAction action, Point at) override {
    constexpr std::array kNames{"press ", "move ", "release ", "leave "};
    heard.push_back(kNames.at(static_cast<std::size_t>(action)) +
                    std::to_string(static_cast<int>(at.x)) + "," +
                    std::to_string(static_cast<int>(at.y)));
  }
  void backKey() override { heard.emplace_back("back"); }
  void focusChanged(bool focused) override { heard.emplace_back(focused ? "focus" : "blur"); }
  void idleChanged(bool idle) override { heard.emplace_back(idle ? "idle" : "present"); }
  bool needsRedraw() const override { return false; }
  void draw(Canvas& /*canvas*/) override { ++frames; }
  std::optional<Elapsed> nextWake() const override { return std::nullopt; }
  bool showsHandCursor() const override { return false; }

  std::vector<std::string> heard;
  int turns = 0;
  int frames = 0;
};

// The parameter `which` fills the event's `button` field, while the event's own `which` field
// names the mouse. SDL uses that second field to mark mouse events it derives from touches.
SDL_Event button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT, Uint32 mouse = 0) {
  return {.button = {.type = type, .which = mouse, .button = which, .x = x, .y = y}};
}
// SDL gives touch positions as fractions of the window, so x = 0.25 means a quarter of the way
// across. The fixed y of 0.5 is always halfway down.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x) {
  return {.tfinger = {.type = type, .touchId = 1, .fingerId = id, .x = x, .y = 0.5F}};
}
SDL_Event key(SDL_Keycode code, Uint8 repeat = 0) {
  return {.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = code}}};
}
SDL_Event window(Uint8 what) { return {.window = {.type = SDL_WINDOWEVENT, .event = what}}; }

class InputTest : public testing::Test {
 protected:
  // Hands over the record and empties it, so each call returns what was heard since the last one,
  // including lines that IdleWatch caused in between. The window measures 400 by 960, which
  // differs from the page in both directions.
  std::vector<std::string> hear(std::initializer_list<SDL_Event> events) {
    for (const SDL_Event& event : events) input.handle(event, {400, 960});
    return std::exchange(application.heard, {});
  }

  StillApplication application;
  IdleWatch idle;
  SdlInput input{application, idle};
};

TEST_F(InputTest, TheLeftButtonPointsAtTheStretchedPage) {
  // The page is 800 by 480, so x doubles and y halves: (100, 100) becomes (200, 50). The release
  // at (900, -20) lies outside the window and is held to the page's edge, 799 and 0. The right
  // button leaves no trace.
  EXPECT_THAT(hear({button(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT),
                    button(SDL_MOUSEBUTTONDOWN, 100, 100), button(SDL_MOUSEBUTTONUP, 900, -20)}),
              ElementsAre("press 200,50", "release 799,0"));
}

TEST_F(InputTest, OnlyTheFirstFingerCounts) {
  // The mouse press marked as coming from touch is dropped, or one tap would count twice. Finger 8
  // lands while 7 is down and stays ignored even after 7 has lifted. Lifting also yields "leave",
  // as a finger does not hover.
  EXPECT_THAT(hear({button(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                    finger(SDL_FINGERDOWN, 7, 0.25F), finger(SDL_FINGERDOWN, 8, 0.75F),
                    finger(SDL_FINGERMOTION, 8, 1), button(SDL_MOUSEBUTTONUP, 1, 1),
                    finger(SDL_FINGERUP, 7, 0.5F), finger(SDL_FINGERMOTION, 8, 0),
                    finger(SDL_FINGERUP, 8, 0)}),
              ElementsAre("press 200,240", "release 400,240", "leave 400,240"));
}

TEST_F(InputTest, LosingFocusEndsADrag) {
  // The release is made up at the last known position and comes before "blur". The real lift that
  // follows finds no drag and adds nothing.
  EXPECT_THAT(hear({finger(SDL_FINGERDOWN, 7, 0.25F), window(SDL_WINDOWEVENT_FOCUS_LOST),
                    finger(SDL_FINGERUP, 7, 0.5F), window(SDL_WINDOWEVENT_FOCUS_GAINED)}),
              ElementsAre("press 200,240", "release 200,240", "blur", "focus"));
}

TEST_F(InputTest, AKeyEndsIdlenessAndOnlyBackKeysGoFurther) {
  idle.setThreshold(40s);
  // The key press must restart the count: without it 39 s and 39 s would pass the threshold of 40
  // s. The further 1 s reaches it exactly, and the 99 s after that do not report idleness a second
  // time.
  idle.advance(39s, application);
  EXPECT_THAT(hear({key(SDLK_a), key(SDLK_AC_BACK)}), ElementsAre("back"));
  idle.advance(39s, application);
  EXPECT_THAT(hear({}), ElementsAre());
  idle.advance(1s, application);
  idle.advance(99s, application);
  // The first press ends idleness before it acts as a back key. The second is an automatic repeat
  // and is ignored.
  EXPECT_THAT(hear({key(SDLK_ESCAPE), key(SDLK_ESCAPE, 1)}),
              ElementsAre("idle", "present", "back"));
}

TEST(EventLoop, SleepsWhileNothingChanges) {
  struct ExitsWhenIdle : StillApplication {
    // Idleness is the way out of the loop, so the test lasts about as long as the threshold of 1
    // s.
    void idleChanged(bool /*idle*/) override { system.exit(); }
    SdlSystem system;
  } application;
  application.system.setIdleThreshold(1s);

  // Must come before the window is made, as SDL chooses its driver then. The override priority
  // also beats a driver set in the environment.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
  const platform::TemporaryFolder folder;
  test::RecordingConsole console;
  SdlWindow shown("test");
  RasterCanvas canvas(LATCHKEY_BUILD_DIR "/assets");
  SqliteStores stores(folder.path(), console);
  CurlNetwork network;
  runEventLoop(application, {shown, canvas, stores, network, application.system});

  // Since the application never asks to be redrawn, frames come from the window's needs alone. A
  // loop that spun instead of sleeping would take far more than ten turns in a second.
  EXPECT_THAT(application.frames, testing::AnyOf(1, 2));
  EXPECT_LT(application.turns, 10);
}

TEST(Browser, OpensHttpsAddressesOnly) {
  std::vector<std::string> opened;
  SdlBrowser browser([&](const char* address) { opened.emplace_back(address); });
  // The s suffix keeps the embedded zero byte in the last address. As a C string it would end
  // there and look like a valid address, so the check has to cover the whole std::string. Shell
  // characters in the first address must arrive unchanged.
  for (const std::string& address :
       {"https://example.org/a?title=level-3&b=$(c)"s, ""s, "https://"s, "https:///etc/passwd"s,
        "http://example.org/"s, "file:///etc/passwd"s, "--help"s, " https://example.org/"s,
        "https://example.org/ --flag"s, "https://example.org/\n"s, "https://example.org/\0x"s}) {
    browser.open(address);
  }
  EXPECT_THAT(opened, ElementsAre("https://example.org/a?title=level-3&b=$(c)"));
}

// The file is read when the asset is, not here, so naming a sound that does not exist fails only
// at play.
AssetRef sound(const std::string& name) {
  return std::make_shared<Asset>(
      Asset{[name] { return test::readFile(LATCHKEY_BUILD_DIR "/sounds/" + name + ".wav"); }});
}

TEST(Audio, AHandleStopsItsOwnPlaybackAndNoOther) {
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  SdlAudio audio;
  const AssetRef fit = sound("fit");
  const Playback first = audio.play(fit, 0.2, Repeat::forever);
  audio.stop(first);
  audio.play(fit, 0.2, Repeat::forever);
  audio.play(sound("but1"), 0.2, Repeat::forever);
  EXPECT_EQ(audio.play(sound("missing"), 0.2, Repeat::once), Playback::none);
  // The channel freed by the first stop may by now carry another sound. The old handle must not
  // reach it, so both endless sounds are still playing.
  audio.stop(first);
  EXPECT_EQ(Mix_Playing(-1), 2);
  audio.stopAll();
  EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST(Audio, IsSilentWithoutADevice) {
  // SDL has no audio driver of this name, so no device can be opened, and play must answer with
  // Playback::none.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "none", SDL_HINT_OVERRIDE);
  SdlAudio audio;
  EXPECT_EQ(audio.play(sound("fit"), 0.2, Repeat::once), Playback::none);
  audio.stopAll();
}

}  // namespace
}  // namespace latchkey::platform
