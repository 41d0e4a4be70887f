/*
 * The tests here check what a played level writes to its store and what it makes of that store
 * when it is taken up again. They tap their way to a state, compare or overwrite single stored
 * values, call resume or host, and then read the view, the flags, the stacks and the tile frames.
 * The sound values are copied first and put back before each trial, because a trial leaves its own
 * changes in the shared store.
 */
#include "tests/runtime/played_level.h"

namespace latchkey::runtime {
namespace {

using platform::StoreList;
using platform::StoreValue;
using namespace std::string_literals;

// Object10 and object11 add to the same stack, so inv1 reads: occupied, slot 1, item 2, count 2.
// Entering zoom2 changes two entries, the current label and Clue6_saw.
TEST_F(House, TheSaveHoldsEveryChangeUnderItsOwnKey) {
  play({"object10", "object11", "zoom2"});
  wait(1s);
  std::map<std::string, StoreValue, std::less<>> expected{{"saved", "saved"s},
                                                          {"currentlabel", "zoom2"s},
                                                          {"timeCount", 2.0},
                                                          {"obj_taken10", true},
                                                          {"obj_taken11", true},
                                                          {"Clue6_saw", true},
                                                          {"inv1", StoreList{true, 1.0, 2.0, 2.0}}};
  // The other slots are stored too, as empty lists. The whole map is compared, so a missing key
  // fails the test just as a stray one does.
  for (int slot = 2; slot <= 30; ++slot) expected[numbered("inv", slot)] = StoreList{};
  EXPECT_EQ(store().values, expected);
}

// One bad value at a time is laid over a sound save. The expected state is the same for each, so a
// bad entry may cost no more than itself: the pickup of object1 has to survive in every round.
TEST_F(House, StoredValuesThatCannotBeReadAsAbsentAndTheRestIsKept) {
  // Some values have the wrong type, such as a number for the label. Others have the right type
  // but cannot be used, such as a negative clock or one of 1e300. The inv2 lists break one rule
  // each: too short, item 8, a fractional item, an item given as text, a count of zero, and item
  // 1, which slot 1 already holds.
  const std::vector<std::pair<std::string, StoreValue>> spoiled{
      {"currentlabel", "zoom49"s},
      {"currentlabel", "iner1"s},
      {"currentlabel", 3.0},
      {"timeCount", -5.0},
      {"timeCount", 1e300},
      {"timeCount", "soon"s},
      {"obj_taken3", "yes"s},
      {"inv2", true},
      {"inv2", StoreList{true, 2.0, 3.0}},
      {"inv2", StoreList{true, 2.0, 8.0, 1.0}},
      {"inv2", StoreList{true, 2.0, 2.5, 1.0}},
      {"inv2", StoreList{true, 2.0, "3"s, 1.0}},
      {"inv2", StoreList{true, 2.0, 3.0, 0.0}},
      {"inv2", StoreList{true, 2.0, 1.0, 1.0}}};
  tap("object1");
  // This has to be a copy, since the loop overwrites the store it was taken from.
  const auto sound = store().values;
  for (const auto& [key, value] : spoiled) {
    SCOPED_TRACE(key + " = " + testing::PrintToString(value));
    // Without this reset the bad values of earlier rounds would pile up, and a failure could not
    // be tied to one of them.
    store().values = sound;
    store().set(key, value);
    resume();
    EXPECT_EQ(view(), "main1");
    EXPECT_EQ(text("time_txt"), "00:00");
    EXPECT_THAT(level_->flagsSet(), ElementsAre("obj_taken1"));
    EXPECT_THAT(level_->stacks(), ElementsAre(Stack{1, 1}));
  }
}

// The swap of a1 and a3 turns the starting order 3, 1, 2 into 2, 1, 3. Getting 3, 1, 2 back
// therefore shows that neither the bad layout nor the played one was used.
TEST_F(Kit, AStoredLayoutThatTheBoardCannotHaveGivesWayToTheStart) {
  play({"object3", "zoom17", "a1", "a3"});
  EXPECT_TRUE(isSet("swapvar1"));
  // The tiles follow the first entry of each list. In turn, frame 1 occurs twice, one tile is
  // missing, a frame is 9, a frame is a boolean, and the last value is no list at all.
  for (const StoreValue& layout : std::vector<StoreValue>{
           StoreList{""s, 1.0, 1.0, 2.0}, StoreList{""s, 1.0, 2.0}, StoreList{""s, 1.0, 2.0, 9.0},
           StoreList{""s, 1.0, 2.0, true}, 7.0}) {
    store().set("storearr2", layout);
    resume();
    EXPECT_THAT(frames("a"), ElementsAre(3, 1, 2)) << testing::PrintToString(layout);
  }
}

// Solved puzzles are rebuilt from their flags. No puzzle is played here: the flags go straight
// into the store, and entering the view must show the member on its final frame.
TEST_F(Kit, EveryFamilyComesBackDoneFromTheSaveAlone) {
  // One row: the view to enter, the member to look at, the flags that mark the puzzle as solved,
  // and the frame on which the member then rests.
  struct Done {
    std::string view;
    std::string member;
    std::vector<std::string> flags;
    int frame;
  };
  // A level can be continued once something has been picked up, so the rows need this pickup as
  // their base.
  tap("object1");
  const auto saved = store().values;
  for (const Done& done :
       std::vector<Done>{{"zoom2", "puzzlesolved2", {"puzzlesolved2"}, 4},
                         {"zoom4", "mirror", {"puzzlesolved3"}, 12},
                         {"zoom6", "puzzlesolved5", {"puzzlesolved5"}, 2},
                         {"zoom8", "puw", {"puzzlesolved7", "puzzlesolved8"}, 2},
                         {"zoom11", "zm1", {"obj_hit3", "obj_hit4"}, 29},
                         {"zoom12", "obj_hit5", {"obj_hit5"}, 40},
                         {"zoom14", "obj_hit8", {"obj_hit8", "obj_hit9"}, 10},
                         {"zoom18", "puzzlesolved12", {"puzzlesolved12"}, 14},
                         {"zoom19", "puzzlesolved13", {"puzzlesolved13"}, 2},
                         {"zoom21", "puzzlesolved15", {"puzzlesolved15"}, 2},
                         {"zoom22", "puzzlesolved16", {"puzzlesolved16"}, 3},
                         {"zoom23", "puzzlesolved17", {"puzzlesolved17", "puzzlesolved18"}, 13}}) {
    SCOPED_TRACE(done.member);
    store().values = saved;
    for (const std::string& flag : done.flags) store().set(flag, true);
    resume();
    // Reading the sounds also empties the list, so the check below hears just what entering the
    // view causes.
    sounds();
    play({done.view});
    EXPECT_EQ(frame(done.member), done.frame);
    // A solved puzzle appears in its end state at once. Sound or locked input would mean that its
    // winning animation was running again.
    EXPECT_THAT(sounds(), IsEmpty());
    EXPECT_FALSE(locked());
  }
}

// Object3 is picked up so that the start menu offers the choice between continuing and starting
// again. The second button is taken, and the tiles must be back at 3, 1, 2 instead of the played
// 2, 1, 3.
TEST_F(Kit, ANewGameForgetsTheLayouts) {
  play({"object3", "zoom17", "a1", "a3"});
  host();
  play({"play_btn", "continue_btn1/play_btn", "zoom17"});
  EXPECT_THAT(frames("a"), ElementsAre(3, 1, 2));
}

}  // namespace
}  // namespace latchkey::runtime
