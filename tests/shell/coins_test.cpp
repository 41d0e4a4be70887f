#include <gmock/gmock.h>

#include "tests/shell/player.h"

namespace latchkey::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// The video row has to be brought into view with the second tab before it can be tapped.
constexpr std::string_view kSpinRow = "purchasepanel/coinoption/mc1";
constexpr std::string_view kVideoRow = "purchasepanel/coinoption/mc2";

struct Coins : testing::Test, ScriptedGame {
  void startInStore() {
    start();
    goToGrid();
    tap("earn_bt");
  }
  // An empty optional is unequal to every number, so comparing it with a balance works even if
  // nothing is stored.
  std::optional<double> storedBalance() { return record().getAs<double>("coinPoint"); }
};

// The wheel adds 100 coins to the first 200 once a day. Opening and closing its panel without a
// spin must not use up the day.
TEST_F(Coins, TheSpinPaysOnceAndIsStoredTogetherWithItsDay) {
  startInStore();
  afterEachTurn = [this] {
    // Both sides are false before the spin and both are true after it. A turn with just one of
    // them true would mean a lost gift or one that can be had twice.
    EXPECT_EQ(record().getAs<double>("giftDay") == 15, storedBalance() == 300);
  };
  tap(kSpinRow);
  tap("spinPanel/close_bt");
  tap(kSpinRow);
  const Point wheel = pointOn("spinPanel/spinbt");
  const Point close = pointOn("spinPanel/close_bt");
  // Raw points let the presses follow each other every 90 ms, while the wheel is turning. Neither
  // the close button nor a second press may add a payment or lose the first.
  for (const Point at : {wheel, close, wheel}) {
    press(at);
    release(at);
    wait(90ms);
  }
  settle();
  press(wheel);
  release(wheel);
  settle();
  tap("spinPanel/close_bt");
  EXPECT_EQ(textOf("totalcoins"), "300");
  EXPECT_EQ(textOf("purchasepanel/totalcoins"), "300");
  EXPECT_EQ(frameOf(kSpinRow), 2);

  // A new start on the same day must find the stored day and refuse the wheel.
  startInStore();
  tap(kSpinRow);
  EXPECT_FALSE(shows("spinPanel"));
  tap("purchasepanel/giftnotget/close_bt");
  EXPECT_EQ(storedBalance(), 300);

  world.system.day = 16;
  startInStore();
  tap(kSpinRow);
  EXPECT_TRUE(shows("spinPanel"));
}

TEST_F(Coins, TheStoreAlwaysOpensOnItsFirstTab) {
  startInStore();
  tap("purchasepanel/bt3");
  // The strip rests at 430 on the first tab and each tab moves it by 800: 430 - 2 * 800 = -1170
  // for the third.
  EXPECT_EQ(element("purchasepanel/coinoption").position().x, -1170);
  tap("purchasepanel/coinoption/mc3");
  tap("purchasepanel/coinoption/mc4");
  EXPECT_EQ(storedBalance(), 200);
  touch("purchasepanel/bt2");
  touch("purchasepanel/close_bt");
  tap("earn_bt");  // while the strip is still sliding
  EXPECT_EQ(element("purchasepanel/coinoption").position().x, 430);
  EXPECT_EQ(frameOf("purchasepanel/bt1"), 2);
  EXPECT_EQ(frameOf("purchasepanel/bt2"), 1);
}

// A tap with no video ready asks for one to be loaded and shows nothing. Beginning and ending a
// video pay nothing, so the balance stays at 200 until the reward is reported.
TEST_F(Coins, OnAndroidAVideoIsShownWhenReadyAndOnlyItsRewardPays) {
  world.system.name = "Android";
  settings.advertAppId = "app";
  settings.advertUnitId = "unit";
  auto& calls = world.adverts.calls;
  startInStore();
  // The exchange empties the list of calls while reading it, so each check sees just the calls
  // since the last one.
  EXPECT_THAT(std::exchange(calls, {}), ElementsAre("initialise app", "load unit"));
  tap("purchasepanel/bt2");
  tap(kVideoRow);
  world.adverts.ready = true;
  tap(kVideoRow);
  world.adverts.video.onBegin();
  world.adverts.video.onEnd();
  EXPECT_THAT(std::exchange(calls, {}), ElementsAre("load unit", "show", "load unit"));
  EXPECT_EQ(storedBalance(), 200);

  // The reward is reported twice for one showing. It adds 50 coins once, though both reports ask
  // for the next video.
  world.adverts.video.onReward();
  world.adverts.video.onReward();
  EXPECT_THAT(calls, ElementsAre("load unit", "load unit"));
  EXPECT_EQ(storedBalance(), 250);
  EXPECT_EQ(textOf("purchasepanel/totalcoins"), "250");

  app().focusChanged(false);
  EXPECT_THAT(world.system.idleModes, ElementsAre(platform::IdleMode::normal));
}

// The video is ready and the same taps are made, but the system is not named Android, so not even
// the loading may start.
TEST_F(Coins, ElsewhereNoAdvertisingCallIsMade) {
  world.adverts.ready = true;
  startInStore();
  tap("purchasepanel/bt2");
  tap(kVideoRow);
  app().focusChanged(false);
  EXPECT_TRUE(world.adverts.calls.empty());
  EXPECT_TRUE(world.system.idleModes.empty());
}

TEST_F(Coins, EarningsShowInTheTopBarWhileALevelsOfferIsOpen) {
  start();
  goToGrid();
  host(1);
  tap("gameMc/play_btn");
  tap("gameMc/hint_btn/mc");
  tap("mc1store");
  tap(kSpinRow);
  tap("spinPanel/spinbt");
  EXPECT_EQ(textOf("totalcoins"), "300");
}

// A hint costs 15 coins, which leaves 185. The hint lies in the level's store and the balance in
// the shell's record, and both have to change within the same turn.
TEST_F(Coins, AHintAndItsPriceAreStoredTogether) {
  start();
  goToGrid();
  host(1);
  tap("gameMc/play_btn");
  afterEachTurn = [this] {
    EXPECT_EQ(world.stores.open("served11").get("zoomhint1").has_value(), storedBalance() == 185);
  };
  tap("gameMc/hint_btn/mc");
  tap("hintpanel/opt/btnok");
  EXPECT_EQ(textOf("totalcoins"), "185");
}

}  // namespace
}  // namespace latchkey::test
