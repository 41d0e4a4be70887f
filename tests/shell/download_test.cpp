// Level 11 from a real HTTPS server, through the real network and stores.

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <unistd.h>

#include <thread>

#include "platform/sha256.h"
#include "tests/shell/player.h"
#include "tests/support/files.h"
#include "tests/support/https_server.h"

namespace latchkey::test {
namespace {

using namespace std::chrono_literals;
using Delivery = HttpsServer::Delivery;

// The folder is the one set as the level server below, and the file name is the one the game asks
// for at level 11.
constexpr const char* kPath = "/packs/level11.pack";

// Takes connections and never answers, until it is destroyed.
class SilentPort {
 public:
  // The port is left at zero, so the system picks a free one, and getsockname reads it back for
  // address(). Listening is enough for clients to connect, since the system completes the
  // connection without accept. They then wait for an answer that does not come.
  SilentPort() {
    auto* address = reinterpret_cast<sockaddr*>(&address_);
    socklen_t size = sizeof address_;
    if (bind(socket_, address, size) != 0 || listen(socket_, 8) != 0 ||
        getsockname(socket_, address, &size) != 0) {
      throw std::runtime_error("cannot listen on loopback");
    }
  }
  // A copy would close the same descriptor a second time.
  SilentPort(const SilentPort&) = delete;
  SilentPort& operator=(const SilentPort&) = delete;
  // Once the socket is closed, new connections are refused at once instead of hanging, which is
  // how a test makes the network seem to vanish.
  ~SilentPort() { close(socket_); }

  std::string address() const {
    return "https://127.0.0.1:" + std::to_string(ntohs(address_.sin_port));
  }

 private:
  int socket_ = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address_{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
};

struct Download : testing::Test, DrivenGame {
  Download() {
    // The settings reach the game through its environment. Tests change them before chooseLevel,
    // because that is what starts the game.
    environment = {{"LATCHKEY_LEVEL_SERVER", server.address("/packs")},
                   {"LATCHKEY_LEVEL_DIGESTS", data.path() / "SHA256SUMS"},
                   {"LATCHKEY_CA_FILE", server.caFile()},
                   {"LATCHKEY_PROBE_URL", ""}};
    expectDigestOf(smallLevel(), "level11.pack");
    server.serve(kPath, smallLevel());
  }

  // The line has the form that sha256sum writes: the digest, two spaces, the file name. The
  // mishaps call this again to replace the good entry from the constructor.
  void expectDigestOf(const std::string& bytes, const std::string& file) const {
    writeFile(data.path() / "SHA256SUMS", platform::sha256Hex(bytes) + "  " + file + "\n");
  }
  void chooseLevel() {
    start();
    goToGrid();
    touch(turnTo(11));
  }
  // The server works in real time, so this really sleeps, and "wait 0" lets the game take in what
  // has arrived without moving its own clock. It gives up after 5000 rounds of 4 ms, about 20
  // seconds. The failed assertion then ends this function but not the test that called it.
  void waitUntil(const std::function<bool()>& done) {
    for (int tries = 0; tries < 5000 && !done(); ++tries) {
      std::this_thread::sleep_for(4ms);
      run("wait 0");
    }
    ASSERT_TRUE(done());
  }
  void leave() {
    back();
    tap("gamesClose_mc/yes_btn");
  }
  // The console shows no sign of a level having run. After a new start the coins are still 200 and
  // level 11 is on frame 2, open but not finished.
  void expectNothingRunOrLost() {
    EXPECT_FALSE(printed("load...."));
    start();
    goToGrid();
    EXPECT_EQ(game().coinPoint(), 200);
    EXPECT_EQ(frameOf(turnTo(11)), 2);
  }

  HttpsServer server;
};

TEST_F(Download, ShowsProgressIsPlayedAndIsRecordedAsFinished) {
  server.serve(kPath, smallLevel(), Delivery::stalledHalfway);
  chooseLevel();
  // The frame of the loader is the percentage, so half of the package gives 50.
  waitUntil([this] { return frameOf("LoaderAnim/loder") == 50; });
  server.resume();
  settle();
  openExit();
  settle();
  EXPECT_EQ(page(), "levelpage1");
  start();
  goToGrid();
  EXPECT_EQ(frameOf(turnTo(11)), 4);
}

TEST_F(Download, LeavingHalfwayAddsNoLevelLater) {
  server.serve(kPath, smallLevel(), Delivery::stalledHalfway);
  chooseLevel();
  waitUntil([this] { return frameOf("LoaderAnim/loder") == 50; });
  leave();
  server.resume();
  // This gives the released second half time to arrive. It must find nobody waiting and leave the
  // grid alone.
  run("wait 2000");
  EXPECT_EQ(page(), "levelpage1");
  expectNothingRunOrLost();
}

// The silent port keeps the probe undecided at first. Destroying it in mid-download brings up the
// retry button, and the optional is what lets the test choose that moment.
TEST_F(Download, ARetryHalfwayHostsOneLevel) {
  auto probe = std::make_optional<SilentPort>();
  environment["LATCHKEY_PROBE_URL"] = probe->address();
  server.serve(kPath, smallLevel(), Delivery::stalledHalfway);
  chooseLevel();
  waitUntil([this] { return frameOf("LoaderAnim/loder") == 50; });
  probe.reset();  // the network now seems to be gone
  waitUntil([this] { return shows("LoaderAnim/refresh_bt"); });
  touch("LoaderAnim/refresh_bt");
  server.resume();
  settle();
  // The line is printed once per hosted level, so a second one would mean that the abandoned
  // download had been hosted as well.
  EXPECT_EQ(std::count(console.lines.begin(), console.lines.end(), "load.................."), 1);
  EXPECT_TRUE(canTouch("gameMc/play_btn"));
}

// A named way to spoil a download. The function changes the fixture before the game starts; a
// lambda without captures converts to this pointer.
struct Mishap {
  const char* name;
  void (*arrange)(Download&);
};

struct FailedDownload : Download, testing::WithParamInterface<Mishap> {};

TEST_P(FailedDownload, RunsNothingAndLosesNothing) {
  GetParam().arrange(*this);
  chooseLevel();
  settle();
  EXPECT_TRUE(printed("ioErrorHandler: "));
  // The level server failed but the network did not, so the player must see the note about the
  // level and not the one about the connection.
  EXPECT_TRUE(shows("LoaderAnim/failNote")) << "the network is up: the level is what failed";
  EXPECT_FALSE(shows("netcheck"));
  leave();
  expectNothingRunOrLost();
}

// The size has to match the list: a larger one would add entries with null pointers. NotFound
// leaves out the folder, so the file is sought where nothing is served. EndlessBody needs the game
// to give up by itself, since the transfer has no end.
constexpr std::array<Mishap, 7> kMishaps{{
    {"WrongDigest", [](Download& d) { d.expectDigestOf("other bytes", "level11.pack"); }},
    {"MissingDigest", [](Download& d) { d.expectDigestOf(smallLevel(), "level12.pack"); }},
    {"UntrustedCertificate", [](Download& d) { d.environment["LATCHKEY_CA_FILE"] = ""; }},
    {"RedirectToPlainHttp",
     [](Download& d) {
       // The right bytes wait at the plain address, so the digest would match and the redirect
       // itself is what must be refused.
       d.server.serve("/plain", smallLevel());
       d.server.redirect(kPath, d.server.plainAddress("/plain"));
     }},
    {"NotFound", [](Download& d) { d.environment["LATCHKEY_LEVEL_SERVER"] = d.server.address(); }},
    {"CutConnection",
     [](Download& d) { d.server.serve(kPath, smallLevel(), Delivery::cutHalfway); }},
    {"EndlessBody", [](Download& d) { d.server.serve(kPath, smallLevel(), Delivery::endless); }},
}};

// The names become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Mishaps, FailedDownload, testing::ValuesIn(kMishaps),
                         [](const auto& each) { return each.param.name; });

}  // namespace
}  // namespace latchkey::test
