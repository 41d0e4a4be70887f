/*
 * These tests follow the player through a level outside its puzzles: starting and continuing,
 * moving between views, the clock, the pause, the sound switches and the highlighter. They tap
 * named members and read back the view, the texts and the frames. Fakes for the shell, the
 * console, the browser and the audio record what the level asks of its surroundings. In contrast
 * to resume, host brings the level up at its start menu, so a test picks the one that suits its
 * question.
 */
#include "tests/runtime/played_level.h"

namespace latchkey::runtime {
namespace {

// Looking at zoom2 sets Clue6_saw and the clock runs for five seconds, yet both are gone after
// hosting again. The clock reads 00:01 after one second of the new game, not six or more.
TEST_F(House, WithoutAPickupThereIsNothingToContinue) {
  play({"zoom2"});
  wait(5s);
  host();
  EXPECT_EQ(view(), "start");
  EXPECT_FALSE(shows("continue_btn"));
  play({"play_btn"});
  EXPECT_EQ(view(), "main1");
  EXPECT_FALSE(isSet("Clue6_saw"));
  wait(1s);
  EXPECT_EQ(text("time_txt"), "00:01");
}

// With a save, the play button stays on the start view and opens a choice. One button returns to
// the stored view and stacks, the other starts from main1.
TEST_F(House, WithASavePlayAsksWhetherToContinue) {
  play({"object1", "zoom2"});
  host();
  play({"play_btn"});
  EXPECT_EQ(view(), "start");
  play({"continue_btn1/continue_btn"});
  EXPECT_EQ(view(), "zoom2");
  EXPECT_EQ(held(1), 1);

  host();
  play({"play_btn", "continue_btn1/play_btn"});
  EXPECT_EQ(view(), "main1");
  EXPECT_EQ(held(1), 0);
  EXPECT_TRUE(shows("object1"));
  // The old save is erased when the new game begins, without waiting for the next pickup to
  // replace it.
  EXPECT_FALSE(store().get("saved"));
}

TEST_F(House, TheStartMenuLinksToTheShellAndToOutsidePages) {
  EXPECT_FALSE(shell_.loading);
  EXPECT_THAT(console_.lines, ElementsAre("parrr-----------shell"));
  shell_.language = 7;
  host();
  // A set folds equal frames together, so a single element means that every tagged clip shows
  // language 7. The cast to a reference throws if a tagged node is not a clip.
  std::set<int> languages;
  stage_.root().visit([&](stage::Node& each) {
    if (!each.tag("language").empty()) languages.insert(dynamic_cast<stage::Clip&>(each).frame());
  });
  EXPECT_THAT(languages, ElementsAre(7));
  play({"more1", "makerBtn"});
  EXPECT_THAT(browser_.opened, ElementsAre("home", "developer"));
  EXPECT_THAT(sounds(), ElementsAre("but1"));
}

// From zoom3 the first press leads to zoom2 and the second to the room, where the button main2 can
// be reached. These moves are silent.
TEST_F(House, TheBackButtonLeadsOutwardsOneViewAtATime) {
  EXPECT_FALSE(shows("backbtn"));
  play({"zoom2", "zoom3", "backbtn"});
  EXPECT_EQ(view(), "zoom2");
  play({"backbtn", "main2"});
  EXPECT_EQ(view(), "main2");
  EXPECT_THAT(sounds(), IsEmpty());
}

TEST_F(House, TheClockResumesAndStandsStillInThePause) {
  tap("object1");
  // 5998 plus one second is 5999, or 99 minutes and 59 seconds. The next counted second gives
  // 6000, which shows as 100:00: the minutes grow a third digit and do not turn into hours.
  store().set("timeCount", 5998.0);
  resume();
  wait(1s);
  EXPECT_EQ(text("time_txt"), "99:59");
  tap("pausebtn");
  wait(10s);
  // The ten seconds in the pause add nothing to the clock, and the tap on object3 is swallowed, as
  // its count of zero shows.
  tapEach({"object3", "pauseBg/btn"});
  wait(1s);
  EXPECT_EQ(text("time_txt"), "100:00");
  EXPECT_EQ(held(3), 0);
}

TEST_F(House, ThePauseSilencesEverythingAndRestoresTheMusicButton) {
  audio_.play(nullptr, 1, platform::Repeat::forever);
  tapEach({"pausebtn", "walkthrough"});
  EXPECT_EQ(audio_.loops(), 0);
  EXPECT_EQ(frame("mutebtn"), 2);
  EXPECT_THAT(browser_.opened, ElementsAre("walkthrough"));
  tap("pauseBg/btn");
  EXPECT_EQ(frame("mutebtn"), 1);
  // Here the music is muted by hand before the pause, so leaving the pause must keep the button on
  // frame 2 and not switch the music on.
  tapEach({"mutebtn", "pausebtn", "pauseBg/btn"});
  EXPECT_EQ(frame("mutebtn"), 2);
}

// Switching the sound off also stops the effect that is already playing. Switching it on again
// makes no sound of its own.
TEST_F(House, EffectsSoundOnlyWhenTheLevelAndTheShellBothAllow) {
  tap("soundbtn");
  ASSERT_EQ(audio_.plays.size(), 1U);
  EXPECT_TRUE(audio_.plays[0].stopped);
  sounds();
  tapEach({"upbtn", "soundbtn"});
  EXPECT_THAT(sounds(), IsEmpty());
  tap("upbtn");
  EXPECT_THAT(sounds(), ElementsAre("but1"));
  shell_.effectsOff = true;
  tap("upbtn");
  EXPECT_THAT(sounds(), IsEmpty());
}

TEST_F(House, TheHighlighterFlashesOverWhatIsNotSpent) {
  // Item 2 is used up on obj_hit1, after which zoom1 no longer shows in the room. That makes it
  // the spent place which the highlighter has to skip.
  play({"object10", "zoom1"});
  drop(2, "obj_hit1");
  settle();
  play({"main1"});
  EXPECT_FALSE(shows("zoom1"));
  // The first pass ends by taking object1, so the second one expects its mark, zom111, to stay
  // hidden. Settling lets the flash run out before the next tap.
  for (const bool taken : {false, true}) {
    tap("highlighter/mc");
    wait(stage::kFrameTime);
    EXPECT_EQ(frame("zom2"), 2);
    EXPECT_EQ(node("zom2").position(), centreOf("zoom2"));
    EXPECT_FALSE(shows("zom1"));
    EXPECT_EQ(shows("zom111"), !taken);
    settle();
    play({"object1"});
  }
  EXPECT_TRUE(isSet("open36"));
}

}  // namespace
}  // namespace latchkey::runtime
