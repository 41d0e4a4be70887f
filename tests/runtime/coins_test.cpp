/*
 * Plays levels by tapping named parts and checks how hints and skips are offered, paid for and
 * applied. Opening a panel costs nothing: the balance is tested and lowered when "btnok" is
 * tapped. The fake shell holds the coins and lists the calls it receives, and flags in the level
 * record what was bought. Without a shell nothing is for sale, though the level can still be
 * played.
 */
#include "tests/runtime/played_level.h"

namespace latchkey::runtime {
namespace {

TEST_F(House, TheHintButtonShowsOnlyWhereAndWhileThereIsAHint) {
  play({"zoom1"});
  EXPECT_FALSE(shows("hint_btn"));
  // The same view that offered nothing before has a hint once object1 and object7 have been
  // tapped.
  play({"backbtn", "object1", "object7", "zoom1"});
  EXPECT_TRUE(shows("hint_btn"));
  play({"pos2"});
  EXPECT_FALSE(shows("hint_btn"));
  play({"closeBtn1", "backbtn"});
  EXPECT_FALSE(shows("hint_btn"));
}

TEST_F(House, AHintIsPaidOnceForAllViewsOfItsNumber) {
  shell_.coins = 15;
  // The panel is closed and opened again before paying, so the untouched 15 shows that looking is
  // free.
  play({"object1", "zoom2", "hint_btn/mc", "close_bt", "hint_btn/mc"});
  EXPECT_EQ(text("totalcoins"), "15");
  play({"btnok"});
  EXPECT_EQ(shell_.coins, 0);
  EXPECT_THAT(shell_.calls, ElementsAre("lower", "update", "store"));
  EXPECT_TRUE(shows("about_zoom2"));
  EXPECT_TRUE(isSet("zoomhint2"));
  play({"clo"});
  EXPECT_FALSE(shows("hintbox"));

  resume();
  // main2 shares number 2 with zoom2. The hint paid for there opens here at once, even after
  // resuming and with no coins left.
  play({"backbtn", "main2", "hint_btn/mc"});
  EXPECT_TRUE(shows("about_main2"));
  EXPECT_EQ(shell_.coins, 0);
}

TEST_F(House, PayingTestsTheBalanceAgainAndOffersToEarn) {
  play({"zoom2", "hint_btn/mc"});
  // The balance falls one short of the price of 15 while the panel is already open, so a check
  // made only on opening would let the sale through.
  shell_.coins = 14;
  play({"btnok"});
  EXPECT_FALSE(isSet("zoomhint2"));
  play({"btnearn"});
  EXPECT_THAT(shell_.calls, ElementsAre("earn"));
  EXPECT_FALSE(shows("hintpanel"));
}

TEST_F(House, APanelCoversTheSceneAndAHintGoesWithItsTask) {
  // With the panel open, the taps on "backbtn" and "pausebtn" must not reach the scene beneath.
  play({"object1", "object10", "zoom1", "hint_btn/mc", "backbtn", "pausebtn"});
  EXPECT_EQ(view(), "zoom1");
  EXPECT_FALSE(shows("pauseBg"));
  play({"close_bt"});
  EXPECT_TRUE(shows("hint_btn"));
  drop(2, "obj_hit1");  // goes to main2 half a second later
  // Nothing is left to hint at, so nothing is sold in the moments before the view goes.
  EXPECT_FALSE(shows("hint_btn"));
  tap("hint_btn/mc");
  EXPECT_FALSE(shows("hintpanel"));
  settle();
  EXPECT_EQ(view(), "main2");
}

TEST_F(Kit, ASkipSolvesEachFormAsItsWinWould) {
  struct Form {
    std::string view;
    std::string flag;
    std::string cover;
    stage::Duration wait;
    int opensOn;
  };
  play({"object1"});
  for (const Form& form : {Form{"zoom17", "puzzlesolved11", "", 0ms, 2},
                           {"zoom19", "puzzlesolved13", "", 200ms, 2},
                           {"zoom22", "puzzlesolved16", "puzzlesolved16/mc", 0ms, 3},
                           {"zoom24", "puzzlesolved19", "", 200ms, 2}}) {
    SCOPED_TRACE(form.view);
    shell_.coins = 25;
    play({form.view});
    if (!form.cover.empty()) {
      EXPECT_FALSE(shows("skip"));
      play({form.cover});
    }
    // Empties the list of sounds, so the check below hears nothing but the skip.
    sounds();
    // These taps do not wait for things to settle, since the next checks look at the moment before
    // a delayed form has opened.
    tapEach({"skip", "btnok"});
    EXPECT_EQ(shell_.coins, 0);
    EXPECT_THAT(sounds(), ElementsAre("but2"));
    EXPECT_TRUE(isSet(form.flag));
    EXPECT_FALSE(shows("skip"));
    // Forms without a wait must show their final frame already, and the others must not. Comparing
    // the two conditions covers both.
    EXPECT_EQ(frame(form.flag) == form.opensOn, form.wait == 0ms);
    wait(form.wait);
    EXPECT_EQ(frame(form.flag), form.opensOn);
    play({"backbtn"});
  }
  EXPECT_EQ(held(kKey), 0);
}

TEST_F(Kit, ASkipInMidMoveSolvesOnlyThePuzzleThatOfferedIt) {
  play({"zoom19"});
  EXPECT_FALSE(shows("skip")) << "it is sold only once the key is found";
  // Opens the offer for zoom17 and closes it unpaid, so a skip that remembered the wrong puzzle
  // would solve number 11.
  play({"backbtn", "zoom17", "skip", "close_bt", "backbtn", "zoom20"});
  // "bt1" sets a move going, and the skip is bought before it ends.
  tapEach({"bt1", "skip", "btnok"});
  settle();
  EXPECT_EQ(view(), "main1");
  EXPECT_TRUE(isSet("puzzlesolved14"));
  EXPECT_FALSE(isSet("puzzlesolved11"));
  // One skip at 25 has been paid out of 200.
  EXPECT_EQ(shell_.coins, 175);
}

TEST_F(Kit, WithoutAShellNoSkipIsOnSale) {
  // The level has to be started again to take up the missing shell.
  parent_ = nullptr;
  start();
  play({"zoom17"});
  EXPECT_FALSE(shows("skip"));
}

TEST_F(House, WithoutAShellTheLevelPlaysInSilenceAndSellsNoHint) {
  parent_ = nullptr;
  start();
  play({"object1", "zoom2", "hint_btn/mc"});
  // Picking up the object still works, so it is the sale that is withheld and not the play.
  EXPECT_EQ(held(1), 1);
  EXPECT_THAT(sounds(), IsEmpty());
  EXPECT_FALSE(shows("hintpanel"));
}

}  // namespace
}  // namespace latchkey::runtime
