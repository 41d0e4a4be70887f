/*
 * The level grid is tested here: its pages and buttons, the buying of levels, and what is left of
 * it without a server. Values are put into the record before start where a test needs a certain
 * past, and turnTo brings the page of a level into view and names its button. The frame of a
 * button tells the state of its level, and the position of the strip tells the page.
 */
#include <gtest/gtest.h>

#include "tests/shell/player.h"

namespace latchkey::test {
namespace {

using namespace std::chrono_literals;

struct Grid : testing::Test, ScriptedGame {
  // Each page shifts the strip by 626 to the left, so this is 0 on the first page and -626 on the
  // second.
  double stripX() const { return element("dragger/dragger").position().x; }
};

TEST_F(Grid, HasSevenPagesOnWhichEveryButtonShowsItsNumberAndState) {
  record().set("flevelopen_3", true);
  start();
  goToGrid();
  EXPECT_FALSE(shows("prevlevel"));
  for (int level = 1; level <= 101; ++level) {
    const std::string button = turnTo(level);
    EXPECT_EQ(textOf(button + "/ttx"), std::to_string(level));
    // Level 3 was recorded as finished and shows frame 4. The others up to 20 are open on frame 2,
    // and the rest are locked on frame 1.
    EXPECT_EQ(frameOf(button), level == 3 ? 4 : level <= 20 ? 2 : 1) << level;
  }
  // There are 15 buttons to a page, so level 101 stands on the seventh, six steps from the first:
  // -3756.
  EXPECT_EQ(stripX(), -6 * 626);
  EXPECT_FALSE(shows("nextlevel"));
  tap(turnTo(101));
  tap("alertpanel/close_bt");
  EXPECT_FALSE(shows("alertpanel"));
}

TEST_F(Grid, AMoveIgnoresTheArrowsAndLeavingDuringItKeepsPageAndStripTogether) {
  start();
  goToGrid();
  const Point next = pointOn("nextlevel");
  // The second press comes 100 ms after the first, during the slide. If it counted, the strip
  // would end at -1252.
  for (int times = 0; times < 2; ++times) {
    press(next);
    release(next);
    wait(100ms);
  }
  // Leaving in mid-slide must not strand the strip between two pages: on return it stands exactly
  // on the second.
  tap("backbt");
  tap("play_bt/mc");
  EXPECT_EQ(stripX(), -626);
  tap("prevlevel");
  EXPECT_EQ(stripX(), 0);
  EXPECT_FALSE(shows("prevlevel"));
}

TEST_F(Grid, ALevelAndItsPriceAreStoredTogether) {
  start();
  goToGrid();
  afterEachTurn = [this] {
    // The level costs all 200 coins, so a balance of 0 means paid. In every turn the level must be
    // open exactly when that is so.
    const bool paid = record().getAs<double>("coinPoint") == 0;
    EXPECT_EQ(record().getAs<bool>("levelopen_65"), paid);
  };
  const std::string button = turnTo(65);
  tap(button);
  tap("levelpanel/opt/btnok");
  EXPECT_EQ(page(), "levelpage1");
  EXPECT_FALSE(shows("alertpanel")) << "the release lands on the button of level 73";
  EXPECT_EQ(frameOf(button), 2);
  EXPECT_EQ(textOf("totalcoins"), "0");

  // The purchase has to outlast a new start, and the level then opens without a second offer.
  start();
  goToGrid();
  tap(turnTo(65));
  EXPECT_EQ(page(), "game");
}

TEST_F(Grid, TooFewCoinsLeadToTheStore) {
  // This is one coin less than the 200 taken in the test above. The offer then hides its buy
  // button and leads to the store instead.
  record().set("coinPoint", 199.0);
  start();
  goToGrid();
  tap(turnTo(21));
  EXPECT_EQ(textOf("levelpanel/totalcoins"), "199");
  EXPECT_FALSE(shows("levelpanel/opt/btnok"));
  tap("levelpanel/opt/earn_bt");
  EXPECT_FALSE(shows("levelpanel"));
  EXPECT_TRUE(shows("purchasepanel"));
}

TEST_F(Grid, WithoutAServerTheDownloadsAreNeitherSoldNorLoaded) {
  settings.levelServer.clear();
  record().set("levelopen_21", true);  // bought while a server was set
  start();
  goToGrid();
  // Levels 11 and 20 would be open, 21 has been bought, 22 and 70 would be for sale. All need the
  // server, so all get the same boarded door and the same alert.
  for (const int level : {11, 20, 21, 22, 70}) {
    const std::string button = turnTo(level);
    EXPECT_EQ(frameOf(button), 5) << level << " is boarded up as the unbuilt doors are";
    touch(button);
    EXPECT_FALSE(shows("levelpanel")) << level;
    EXPECT_EQ(page(), "levelpage1") << level;
    EXPECT_TRUE(canTouch("alertpanel/close_bt")) << level;
    tap("alertpanel/close_bt");
  }
  EXPECT_EQ(game().coinPoint(), 200);
  // Not even a probe may go out. Level 10 comes from the assets folder, so it still plays.
  EXPECT_TRUE(world.network.fetches.empty() && world.network.monitors.empty());
  tap(turnTo(10));
  EXPECT_EQ(page(), "game");
}

}  // namespace
}  // namespace latchkey::test
