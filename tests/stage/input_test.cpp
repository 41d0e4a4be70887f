/*
 * Checks how a Stage turns presses, moves and releases into calls to the handlers of its nodes.
 * The fixture puts two buttons of 100 units on a panel, the right one over the last 20 units of
 * the left, and handlers write words into a shared list. A gesture hands that list back and leaves
 * it empty, so the words of one do not run into the next. The later tests let handlers remove
 * nodes, or other handlers, while an event is still being passed on.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include "stage/hit_test.h"
#include "stage/leaves.h"
#include "stage/stage.h"

namespace latchkey::stage {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Pointer : public testing::Test {
 protected:
  // A square of 100 that writes its name down when it is clicked.
  Node& button(Node& parent, const std::string& name, Point position) {
    Node& made = parent.add<Node>(name);
    made.add<FillNode>(FillArt{{0, 0, 100, 100}});
    made.setPosition(position);
    made.onButton(Input::click, note(name));
    return made;
  }
  Handler note(const std::string& word) {
    return [this, word] { heard_.push_back(word); };
  }
  std::vector<std::string> gesture(Point from, Point to) {
    stage_.press(from);
    stage_.release(to);
    return std::exchange(heard_, {});
  }
  std::vector<std::string> tap(Point point) { return gesture(point, point); }

  // Declared before the stage and so destroyed after it: what writes here while nodes are freed
  // still finds the list.
  std::vector<std::string> heard_;
  Stage stage_;
  Node& panel_ = stage_.root().add<Node>("panel");
  Node& left_ = button(panel_, "left", {0, 0});
  Node& right_ = button(panel_, "right", {80, 0});
};

TEST_F(Pointer, EventsRiseToTheScreenAndAttachingTwiceAddsNothing) {
  left_.on(Input::press, note("press"));
  left_.on(Input::release, note("release"));
  // Each pass makes new functions, so it is the node and the kind of event that make a handler a
  // repeat.
  for (int time = 0; time < 2; ++time) {
    panel_.on(Input::click, note("panel"));
    right_.onScreen(Input::click, note("screen"));
  }
  EXPECT_THAT(tap({10, 10}), ElementsAre("press", "release", "left", "panel", "screen"));
  EXPECT_THAT(gesture({150, 10}, {10, 10}), IsEmpty());
}

TEST_F(Pointer, AReleaseGoesOnlyToTheNodeThatTookThePress) {
  left_.on(Input::release, note("left released"));
  panel_.onScreen(Input::release, [this](const PointerEvent& event) {
    heard_.push_back(event.target ? event.target->name() : "the screen");
  });
  // A cover that goes on a press, over a button that acts on its release.
  Node& cover = stage_.root().add<Node>("cover");
  cover.add<FillNode>(FillArt{{0, 0, 100, 100}});
  cover.onButton(Input::press, [&cover] { cover.hide(); });
  // The press hides the cover, so the release comes down over left, which did not take the press
  // and hears nothing. The next tap starts on left: of the two words "left", one is the click and
  // the other the target's name from the screen handler.
  EXPECT_THAT(tap({10, 10}), ElementsAre("the screen"));
  EXPECT_THAT(tap({10, 10}), ElementsAre("left released", "left", "left"));

  // A drag from one button to another: neither hears it, and the screen still hears it let go.
  EXPECT_THAT(gesture({150, 10}, {10, 10}), ElementsAre("the screen"));
  EXPECT_THAT(gesture({10, 10}, {150, 10}), ElementsAre("the screen"));

  // A node removed while it is held is not clicked, nor is what takes its place.
  left_.on(Input::press, [this] {
    left_.remove();
    button(panel_, "heir", {0, 0}).on(Input::release, note("heir released"));
  });
  EXPECT_THAT(tap({10, 10}), ElementsAre("the screen"));
  EXPECT_THAT(tap({10, 10}), ElementsAre("heir released", "heir", "heir"));
}

TEST_F(Pointer, APointerThatLeavesClicksNothing) {
  panel_.onScreen(Input::leave, note("leave"));
  stage_.press({10, 10});
  // Leaving gives up the press, so the release at the same point is no click.
  stage_.leave();
  stage_.release({10, 10});
  EXPECT_THAT(heard_, ElementsAre("leave"));
}

TEST_F(Pointer, TheForemostElementThatTakesInputIsHit) {
  Node& picture = stage_.root().add<Node>("picture");
  picture.add<FillNode>(FillArt{kPage});
  // x = 90 lies on both buttons, as left spans 0 to 100 and right 80 to 180, and right was added
  // later. The picture in front of them takes no input until it is made a blocker.
  EXPECT_THAT(tap({90, 10}), ElementsAre("right"));
  EXPECT_TRUE(stage_.showsHandCursor());
  left_.bringToFront();
  EXPECT_THAT(tap({90, 10}), ElementsAre("left"));
  left_.hide();
  EXPECT_THAT(tap({90, 10}), ElementsAre("right"));
  picture.setBlocker(true);
  EXPECT_THAT(tap({90, 10}), IsEmpty());
  EXPECT_FALSE(stage_.showsHandCursor());
}

TEST_F(Pointer, ASubtreeWithItsInputOffStillHearsTheScreen) {
  panel_.onScreen(Input::release, note("screen"));
  panel_.setInputEnabled(false);
  EXPECT_THAT(tap({10, 10}), ElementsAre("screen"));
}

TEST_F(Pointer, HitsAndBoundsFollowPosesAndAreas) {
  EXPECT_TRUE(left_.hitTest(right_));
  // A panel point (x, y) lands on (400 - 2y, 100 + 2x). The tap at (210, 450) is therefore (175,
  // 95) in the panel, on right, while (410, 110) is (5, -5), just outside left.
  panel_.setPose({.position = {400, 100}, .scaleX = 2, .scaleY = 2, .rotation = 90});
  EXPECT_THAT(tap({210, 450}), ElementsAre("right"));
  EXPECT_THAT(tap({410, 110}), IsEmpty());
  // The area replaces the drawn shape for hits: right now spans only 130 to 140 in the panel,
  // clear of x = 175 and of left.
  right_.setArea({50, 0, 10, 10});
  EXPECT_THAT(tap({210, 450}), IsEmpty());
  EXPECT_FALSE(left_.hitTest(right_));
  // With no width the pose cannot be inverted, and the tap must simply miss.
  panel_.setPose({.scaleX = 0});
  EXPECT_THAT(tap({0, 10}), IsEmpty());
}

TEST_F(Pointer, APointIsFoundOnAnElementWhoseCentreIsCovered) {
  // Right now covers 30 to 130 and with it the centre of left, which leaves a strip 30 units wide
  // to find.
  right_.setPosition({30, 0});
  EXPECT_THAT(tap(pointOn(left_).value_or(Point{-1, -1})), ElementsAre("left"));
  right_.setPosition({0, 0});
  EXPECT_EQ(pointOn(left_), std::nullopt);
}

TEST_F(Pointer, ADraggedNodeFollowsInItsParentsUnitsUntilItIsLetGoOrRemoved) {
  panel_.setPose({.position = {100, 0}, .scaleX = 2, .scaleY = 2});
  left_.startDrag();
  // In the panel's units this is ((300 - 100) / 2, 80 / 2) = (100, 40).
  stage_.move({300, 80});
  left_.stopDrag();
  stage_.move({0, 0});
  EXPECT_EQ(left_.position(), (Point{100, 40}));
  left_.startDrag();
  left_.remove();
  // The removed node is freed here, so left_ must not be used below. The last move has only to
  // leave the ended drag alone.
  stage_.endTurn();
  stage_.move({5, 5});
}

TEST_F(Pointer, AHandlerMayRemoveItsOwnNodeAndRunOn) {
  panel_.on(Input::release, note("panel"));
  // The removed node stays usable until the turn ends, and its release still rises to the panel,
  // but no click follows.
  left_.on(Input::release, [this] {
    left_.remove();
    heard_.push_back(left_.name());
    button(panel_, "heir", {0, 0});
  });
  EXPECT_THAT(tap({10, 10}), ElementsAre("left", "panel"));
  EXPECT_THAT(tap({10, 10}), ElementsAre("panel", "heir"));
}

TEST_F(Pointer, AHandlerMayRemoveTheWholeTreeWhichIsFreedWhenTheTurnEnds) {
  struct Witness : Behaviour {
    explicit Witness(std::vector<std::string>& notes) : heard(notes) {}
    ~Witness() override { heard.emplace_back("freed"); }
    std::vector<std::string>& heard;
  };
  panel_.attach<Witness>(heard_);
  panel_.on(Input::press, note("panel"));
  right_.onScreen(Input::press, note("screen"));
  left_.on(Input::press, [this] {
    stage_.root().removeChildren();
    heard_.emplace_back("ran on");
  });
  // "freed" after "ran on" shows that the tree outlives the running handler. The panel and screen
  // handlers, still due for this press, are dropped with their nodes.
  EXPECT_THAT(tap({10, 10}), ElementsAre("ran on", "freed"));
}

TEST_F(Pointer, ScreenHandlersChangedInMidDispatchWaitForTheNextEvent) {
  left_.onScreen(Input::press, [this] {
    left_.offScreen(Input::press);
    right_.offScreen(Input::press);
    panel_.onScreen(Input::press, note("late"));
  });
  right_.onScreen(Input::press, note("detached"));
  // The point is off both buttons, so only screen handlers are at work. Detaching counts at once,
  // as right is not heard, while the one added waits for the next press.
  EXPECT_THAT(tap({500, 400}), IsEmpty());
  EXPECT_THAT(tap({500, 400}), ElementsAre("late"));
}

}  // namespace
}  // namespace latchkey::stage
