/*
 * Checks how a Clip moves through its frames by jumps, by playing and by the scripts attached to
 * them. Most tests use a box of five frames whose lid slides from 0 to 40, 10 units a frame, so
 * the lid's x tells how far the picture has come. The frame number and the picture are checked
 * apart, because a timed play can let them differ.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include "stage/clip.h"
#include "stage/stage.h"

namespace latchkey::stage {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

const FillArt kSquare{{0, 0, 10, 10}};

class Timeline : public testing::Test {
 protected:
  // A lid that slides away, and in a plain group a prize that is there from frame 3 on.
  const Symbol group_{.children = {{.name = "prize", .art = kSquare, .firstFrame = 3}},
                      .holdsNames = true};
  const Symbol box_{
      .frames = 5,
      .labels = {{"shut", 1}, {"open", 4}},
      .children = {{.art = &group_},
                   {.name = "lid", .art = kSquare, .keys = {{1}, {5, {{40, 0}}, Ease::linear}}}}};
  Stage stage_;
  Clip& clip_ = stage_.root().add<Clip>(box_, "box");
};

TEST_F(Timeline, PlaysThroughEveryScriptHoweverTheTimeIsHandedIn) {
  std::vector<int> seen;
  for (int frame = 1; frame <= 5; ++frame)
    clip_.onFrame(frame, [&] { seen.push_back(clip_.frame()); });
  stage_.advance(1s);
  clip_.gotoAndPlay(2);
  // The script of the frame jumped to runs at once, the rest only as time passes. Going to frame 5
  // again, below, does not repeat its script.
  EXPECT_THAT(seen, ElementsAre(2));
  stage_.advance(1s);
  clip_.gotoAndStop(5);
  EXPECT_THAT(seen, ElementsAre(2, 3, 4, 5));
  EXPECT_FALSE(stage_.busy());
}

TEST_F(Timeline, GoesToLabelsAndKeepsWithinItsFrames) {
  clip_.gotoAndStop("open");
  // An unknown label leaves the clip where it is, on frame 4.
  clip_.gotoAndStop("ajar");
  EXPECT_EQ(clip_.frame(), 4);
  clip_.gotoAndStop(99);
  EXPECT_EQ(clip_.frame(), 5);
  // Frame 5 has no label of its own and takes the nearest one before it.
  EXPECT_EQ(clip_.label(), "open");
  clip_.gotoAndStop(-1);
  EXPECT_EQ(clip_.label(), "shut");
}

TEST_F(Timeline, ChildrenComeAndGoWithTheirFramesAndAreMadeAfresh) {
  EXPECT_THROW(stage_.root().clip("box/prize"), std::out_of_range);
  clip_.gotoAndStop(3);
  EXPECT_EQ(stage_.root().find("prize"), nullptr) << "a search stays out of other timelines";
  // The group around the prize has no name and adds nothing to the path.
  EXPECT_EQ(clip_.find("prize")->path(), "box/prize");
  clip_.find("prize")->hide();
  clip_.gotoAndStop(5);
  EXPECT_FALSE(clip_.find("prize")->visible());
  clip_.gotoAndStop(2);
  // Frame 2 lies before the prize's first frame, so it is dropped, and the one made on the return
  // to 3 has forgotten the hide.
  EXPECT_EQ(clip_.find("prize"), nullptr);
  clip_.gotoAndStop(3);
  EXPECT_TRUE(clip_.find("prize")->visible());
}

TEST_F(Timeline, ThePictureOfAShortPlayLagsItsFrames) {
  clip_.play(2, 5, 400ms);
  stage_.advance(100ms);
  // The frames have already run to the end, while the lid has gone a quarter of its way: 100 / 400
  // x 40 = 10.
  EXPECT_EQ(clip_.frame(), 5);
  EXPECT_NEAR(clip_.find("lid")->position().x, 10, 1e-9);
  stage_.advance(300ms);
  EXPECT_EQ(clip_.find("lid")->position().x, 40);
}

TEST_F(Timeline, APlayOverALongTimeKeepsItsFramesInStepWithThePicture) {
  clip_.playOver(2, 5, 4s);  // the picture from frame 1, a second to each frame
  stage_.advance(1500ms);
  // Frame 2 fills the first second and frame 3 the next. The lid moves 10 a second, so it is at
  // 15.
  EXPECT_EQ(clip_.frame(), 3);
  EXPECT_NEAR(clip_.find("lid")->position().x, 15, 1e-9);
  stage_.advance(1s);
  EXPECT_EQ(clip_.frame(), 4);
  stage_.advance(1s);
  EXPECT_EQ(clip_.frame(), 5);
  EXPECT_FALSE(clip_.playing());
  stage_.advance(500ms);
  EXPECT_EQ(clip_.find("lid")->position().x, 40);
}

TEST_F(Timeline, AScriptMayStopOrRemoveItsClip) {
  clip_.onFrame(3, [&] { clip_.stop(); });
  clip_.gotoAndPlay(2);
  stage_.advance(1s);
  EXPECT_EQ(clip_.frame(), 3);
  EXPECT_EQ(clip_.find("lid")->position().x, 20);

  clip_.onFrame(2, [&] { clip_.remove(); });
  clip_.onFrame(3, [] { ADD_FAILURE() << "it played on"; });
  clip_.gotoAndPlay(1);
  stage_.advance(1s);
  EXPECT_TRUE(stage_.root().children().empty());
}

TEST_F(Timeline, ScriptsThatSendTheClipToEachOtherComeToAnEnd) {
  int runs = 0;
  for (const int frame : {2, 3}) {
    clip_.onFrame(frame, [&, frame] {
      ++runs;
      // Frame 2 sends to 3 and 3 back to 2, so without a limit this would never return.
      clip_.gotoAndStop(5 - frame);
    });
  }
  clip_.gotoAndStop(2);
  EXPECT_LT(runs, 100);
}

TEST(Loop, PlaysForEverWithoutKeepingTheStageBusy) {
  const Symbol spinner{.frames = 4, .loops = true};
  Stage stage;
  const Clip& clip = stage.root().add<Clip>(spinner);
  stage.advance(kFrameTime * 6);
  EXPECT_EQ(clip.frame(), 2);
  EXPECT_TRUE(stage.animating());
  // A loop has no end, so code that waits for the stage to be no longer busy would hang if loops
  // counted.
  EXPECT_FALSE(stage.busy());
}

}  // namespace
}  // namespace latchkey::stage
