/*
 * Runs CurlNetwork against local files and HTTPS servers started by the test, and checks what its
 * handlers are told. Nothing is reported inside the call to fetch: the tests have to poll, and the
 * handlers then fill an Outcome. The Request returned by fetch keeps the transfer alive, so tests
 * hold it until the network is no longer busy, or drop it on purpose. The same limit is passed to
 * every fetch, and the shared body fills it to the last byte.
 */
#include <gmock/gmock.h>

#include <thread>

#include "platform/curl/curl_network.h"
#include "platform/temporary_folder.h"
#include "tests/support/files.h"
#include "tests/support/https_server.h"

namespace latchkey::platform {
namespace {

using namespace std::chrono_literals;
using Delivery = test::HttpsServer::Delivery;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::size_t kLimit = 200'000;

struct Outcome {
  // The handlers hold a pointer to this Outcome, so it must stay in place while its fetch can
  // still report.
  FetchHandlers handlers() {
    // Half of a 200,000-byte body gives 100 * 100,000 / 200,000 = 50.
    return {[this](std::size_t loaded, std::size_t total) { percent = 100 * loaded / total; },
            [this](std::string body) { bytes = std::move(body); },
            [this](const std::string& cause) { failure = cause; }};
  }

  std::size_t percent = 0;
  std::optional<std::string> bytes;
  std::string failure;
};

class NetworkTest : public testing::Test {
 protected:
  // Sleeps as long as the network allows, or 1 ms when it names no time, and then polls. After 30
  // s the assertion fails, but it leaves only this helper, so the calling test runs on to its own
  // checks.
  void pollUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!done()) {
      ASSERT_LT(std::chrono::steady_clock::now(), deadline);
      std::this_thread::sleep_for(network.nextWake().value_or(1ms));
      network.poll();
    }
  }

  Outcome fetch(const std::string& address) {
    Outcome outcome;
    // The request is kept in a variable although it is not used again, because destroying it would
    // cancel the fetch.
    const Request request = network.fetch(address, kLimit, outcome.handlers());
    EXPECT_TRUE(!outcome.bytes && outcome.failure.empty()) << "reported inside the call";
    pollUntil([&] { return !network.busy(); });
    // With no work left there must be no wake-up time, or the program would keep waking for
    // nothing.
    EXPECT_FALSE(network.nextWake());
    return outcome;
  }

  std::string localFile(const std::string& name, const std::string& bytes) {
    test::writeFile(folder.path() / name, bytes);
    return folder.path() / name;
  }

  platform::TemporaryFolder folder;
  test::HttpsServer server;
  // Takes the server's CA file, so `server` has to be declared first. It is also destroyed before
  // the server and the folder it fetches from.
  CurlNetwork network{server.caFile(), 10ms};
  // Exactly 200,000 bytes, the largest size allowed; one more byte is too large. The final zero
  // byte would be lost if the body were ever handled as a C string.
  const std::string body = std::string(kLimit - 1, 'x') + '\0';
};

TEST_F(NetworkTest, FetchesFromDiskAndServer) {
  server.serve("/pack", body);
  server.redirect("/moved", server.address("/pack"));
  for (const auto& address :
       {localFile("pack", body), server.address("/pack"), server.address("/moved")}) {
    const Outcome outcome = fetch(address);
    EXPECT_TRUE(outcome.bytes == body) << address << ": " << outcome.failure;
    EXPECT_EQ(outcome.percent, 100);
  }
}

TEST_F(NetworkTest, EveryFaultIsAFailureAndYieldsNoBytes) {
  // Has a certificate of its own that the CA file given to the network does not vouch for.
  test::HttpsServer stranger;
  stranger.serve("/pack", body);
  server.serve("/pack", body);
  server.serve("/cut", body, Delivery::cutHalfway);
  server.serve("/endless", body, Delivery::endless);
  // The body is one byte over the limit, but only half of it is sent. The fetch must therefore
  // fail on the announced size, as waiting for the excess would run into the deadline.
  server.serve("/large", body + "x", Delivery::stalledHalfway);
  server.redirect("/plain", server.plainAddress("/pack"));
  server.redirect("/loop", server.address("/loop"));
  std::string otherName = server.address("/pack");
  otherName.replace(otherName.find("127.0.0.1"), 9, "localhost");

  const std::vector<std::pair<std::string, std::string>> cases = {
      {stranger.address("/pack"), "certificate"},
      {otherName, "certificate"},
      {server.address("/missing"), "404"},
      {server.address("/cut"), ""},
      {server.address("/endless"), "too large"},
      {server.address("/large"), "too large"},
      {server.address("/plain"), "protocol"},
      {server.address("/loop"), "redirects"},
      {server.plainAddress("/pack"), "not an https address"},
      {"file://" + localFile("pack", body), "not an https address"},
      {localFile("large", body + "x"), "too large"},
      {folder.path() / "missing", "missing"},
  };
  for (const auto& [address, cause] : cases) {
    const Outcome outcome = fetch(address);
    EXPECT_FALSE(outcome.bytes) << address;
    // An empty cause matches any text, so the case "/cut" asks only that some message is given.
    EXPECT_THAT(outcome.failure, testing::AllOf(testing::Ne(""), HasSubstr(cause))) << address;
  }
}

TEST_F(NetworkTest, ADroppedFetchHearsNothingMore) {
  server.serve("/pack", body, Delivery::stalledHalfway);
  Outcome dropped;
  Request request = network.fetch(server.address("/pack"), kLimit, dropped.handlers());
  pollUntil([&] { return dropped.percent == 50; });
  // Dropping the request cancels at once, without another poll. The later fetch keeps the network
  // polling after the server resumes, which would give a leftover transfer the chance to report.
  request.reset();
  EXPECT_FALSE(network.busy());

  server.resume();
  EXPECT_TRUE(fetch(server.address("/pack")).bytes);
  EXPECT_TRUE(dropped.percent == 50 && !dropped.bytes && dropped.failure.empty());
}

TEST_F(NetworkTest, AHandlerMayReplaceItsOwnRequest) {
  const std::string file = localFile("pack", body);
  Outcome first;
  Outcome second;
  Request request;
  FetchHandlers handlers = first.handlers();
  // Assigning to `request` destroys the first fetch while its own progress handler is still
  // running. The second fetch gets ordinary handlers, so the replacement happens once.
  handlers.onProgress = [&](auto...) { request = network.fetch(file, kLimit, second.handlers()); };
  request = network.fetch(file, kLimit, handlers);
  pollUntil([&] { return !network.busy(); });
  EXPECT_FALSE(first.bytes);
  EXPECT_TRUE(second.bytes);
}

TEST_F(NetworkTest, AMonitorReportsItsFirstProbeAndThenOnlyChanges) {
  std::vector<bool> reports;
  const Request request =
      network.monitor(server.address(), [&](bool available) { reports.push_back(available); });
  // Nothing is served at "/" yet, so the probes fail. Several of them must lead to a single
  // report, and the first is given even though it is false.
  pollUntil([&] { return server.requests() >= 3; });
  EXPECT_THAT(reports, ElementsAre(false));

  server.serve("/", "here");
  pollUntil([&] { return server.requests() >= 7; });
  EXPECT_THAT(reports, ElementsAre(false, true));
}

}  // namespace
}  // namespace latchkey::platform
