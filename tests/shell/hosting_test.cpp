/*
 * Loading a level, running it inside the shell and ending it are tested here with a scripted
 * network. The game's requests collect in lists, and a test plays the other side by calling
 * progress, complete, fail or report on them. The newest entry of a list is the request that
 * counts, since a retry or a new probe adds another one. The music, the notices and the stored
 * results are then read from the shell and its fakes.
 */
#include <gmock/gmock.h>

#include "tests/shell/player.h"

namespace latchkey::test {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::EndsWith;

struct Hosting : testing::Test, ScriptedGame {
  void startOnGrid() {
    start();
    goToGrid();
  }
  // This ends with a touch and without settling, which lets a test leave within the second before
  // the music starts.
  void leave() {
    back();
    touch("gamesClose_mc/yes_btn");
  }

  ScriptedNetwork& network = world.network;
};

TEST_F(Hosting, ShowsProgressThenTheStartMenuThenTheInGameButtons) {
  startOnGrid();
  tap(turnTo(10));
  ScriptedNetwork::Fetch& fetch = network.fetches.at(0);
  EXPECT_THAT(fetch.address, EndsWith("/assets/levels/level10.pack"));
  // The frame is the percentage with halves rounded up: 1 of 200 is 0.5 and gives 1, 3 gives 2,
  // and 199 gives 100.
  for (const auto& [loaded, frame] : {std::pair{1, 1}, {3, 2}, {198, 99}, {199, 100}}) {
    fetch.progress(loaded, 200);
    EXPECT_EQ(frameOf("LoaderAnim/loder"), frame);
  }
  fetch.complete(smallLevel());
  settle();
  EXPECT_FALSE(shows("LoaderAnim"));
  // The start menu of the level is up at this point. The home button joins in once the play button
  // has been pressed.
  EXPECT_FALSE(shows("home_bt"));
  EXPECT_TRUE(canTouch("Menu_bt"));
  tap("gameMc/play_btn");
  for (const char* button : {"home_bt", "menu_mc", "walk_bt", "mc1store", "rate_mccc"}) {
    EXPECT_TRUE(canTouch(button)) << button;
  }
}

TEST_F(Hosting, TheErasedSaveAndTheFinishAreStoredTogether) {
  startOnGrid();
  host(20);
  openExit();
  // The level's save and the shell's record are separate stores. If a turn ended between the two
  // changes, a finished level could still offer its old save, or a save could be gone without the
  // finish.
  afterEachTurn = [this] {
    const bool saved = world.stores.open("served11").get("saved").has_value();
    EXPECT_EQ(record().getAs<bool>("flevelopen_20"), !saved);
  };
  settle();
  EXPECT_EQ(page(), "levelpage1");
  EXPECT_EQ(frameOf(turnTo(20)), 4);
  // Level 21 is locked in a new game, so finishing 20 has opened it, and the 200 coins are
  // untouched.
  EXPECT_EQ(frameOf(turnTo(21)), 2);
  EXPECT_EQ(game().coinPoint(), 200);
  EXPECT_THAT(world.console.lines, Contains("level is Completed"));
}

TEST_F(Hosting, APackageThatIsNoLevelStallsThePage) {
  startOnGrid();
  tap(turnTo(1));
  // The download itself succeeds here and the content is what fails. The page must stay usable,
  // with the menu as the way out.
  network.fetches.back().complete("not a package");
  settle();
  EXPECT_TRUE(shows("LoaderAnim/failNote"));
  tap("Menu_bt");
  tap("optionPanel/levelSelect");
  EXPECT_EQ(page(), "levelpage1");
}

// The music waits for a full second after hosting, then stops whenever the player is idle or the
// window loses focus.
TEST_F(Hosting, TheMusicPlaysOnlyWhileALevelIsHostedAndThePlayerIsThere) {
  startOnGrid();
  EXPECT_EQ(world.system.idleThreshold, 40s);
  host(1);
  wait(999ms);
  EXPECT_EQ(world.audio.loops(), 0);
  wait(1ms);
  EXPECT_EQ(world.audio.loops(), 1);
  app().idleChanged(true);
  EXPECT_EQ(world.audio.loops(), 0);
  // Focus returns while the player still counts as idle. Once that ends too, there must be one
  // loop and not one for each signal.
  app().focusChanged(true);
  app().idleChanged(false);
  EXPECT_EQ(world.audio.loops(), 1);
  app().focusChanged(false);
  EXPECT_EQ(world.audio.loops(), 0);

  leave();
  settle();
  // The level is left before its second is over, so the start of the music that was due must be
  // dropped. Gaining focus on the grid or during a load must not bring it in either.
  host(1);
  leave();  // within the second
  wait(2s);
  app().focusChanged(true);
  tap(turnTo(1));
  app().focusChanged(true);  // while it loads
  EXPECT_EQ(world.audio.loops(), 0);
}

TEST_F(Hosting, TheNoticeFollowsTheProbeAndOffersARetryWhileLoading) {
  settings.probeUrl = "https://probe.test/";
  startOnGrid();
  network.monitors.back().report(false);
  EXPECT_TRUE(shows("netcheck"));
  // A change in the network starts a new probe, and the notice follows the answer to that one.
  network.watchers.back().report();
  ASSERT_EQ(network.monitors.size(), 2);
  network.monitors.back().report(true);
  EXPECT_FALSE(shows("netcheck"));

  tap(turnTo(11));
  EXPECT_EQ(network.fetches.back().address, "https://levels.test/level11.pack");
  network.monitors.back().report(false);
  EXPECT_TRUE(shows("netcheck"));
  // Data that arrives shows that the connection works, so the retry button goes away until the
  // probe fails again.
  network.fetches.back().progress(1, 2);
  EXPECT_FALSE(shows("LoaderAnim/refresh_bt"));
  network.monitors.back().report(false);
  tap("LoaderAnim/refresh_bt");
  EXPECT_EQ(page(), "game");
  // The retry begins again from nothing, and the first request is cancelled so that it cannot
  // deliver a second level.
  EXPECT_EQ(frameOf("LoaderAnim/loder"), 1);
  EXPECT_FALSE(network.fetches.at(0).pending());

  network.monitors.back().report(true);
  network.fetches.at(1).complete(smallLevel());
  // With the level on the page the network is no longer needed, so a failed probe brings up no
  // notice.
  network.monitors.back().report(false);
  EXPECT_TRUE(shows("gameMc"));
  EXPECT_FALSE(shows("netcheck"));
}

// The same failed load is explained in two ways. While the probe answers, the level is to blame
// and failNote shows; when it does not, netcheck takes its place. Both leave the retry button
// within reach.
TEST_F(Hosting, AFailedLoadSpeaksOfTheNetworkOnlyWhenTheProbeFindsNone) {
  settings.probeUrl = "https://probe.test/";
  startOnGrid();
  network.monitors.back().report(true);
  tap(turnTo(11));
  network.monitors.back().report(true);
  network.fetches.back().fail("404 Not Found");
  EXPECT_FALSE(shows("netcheck"));
  EXPECT_TRUE(shows("LoaderAnim/failNote"));
  EXPECT_TRUE(canTouch("LoaderAnim/refresh_bt"));

  network.monitors.back().report(false);  // now the network is what fails
  EXPECT_TRUE(shows("netcheck"));
  EXPECT_FALSE(shows("LoaderAnim/failNote"));
  tap("LoaderAnim/refresh_bt");
  network.fetches.back().fail("Could not resolve host");
  EXPECT_TRUE(shows("netcheck"));
  EXPECT_FALSE(shows("LoaderAnim/failNote"));
  EXPECT_TRUE(canTouch("LoaderAnim/refresh_bt"));
}

}  // namespace
}  // namespace latchkey::test
