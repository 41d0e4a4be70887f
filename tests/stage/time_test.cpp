/*
 * Checks the stage's clock: delayed tasks, repeating timers, tweens, and how they end with their
 * node. Time passes only through advance, and tasks add letters to one string, which shows both
 * their order and their number.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include "stage/stage.h"

namespace latchkey::stage {
namespace {

using namespace std::chrono_literals;

class Time : public testing::Test {
 protected:
  std::function<void()> note(char letter) {
    return [this, letter] { notes_ += letter; };
  }

  std::string notes_;
  Stage stage_;
  Node& node_ = stage_.root().add<Node>();
};

TEST_F(Time, TasksRunInOrderAndCountFromTheMomentThatMadeThem) {
  node_.after(30ms, note('d'));
  // The inner delay counts from 10ms, not from the end of the advance, so c runs at 20ms, ahead of
  // d at 30ms.
  node_.after(10ms, [&] { node_.after(10ms, note('c')); });
  node_.after(10ms, note('a'));
  node_.after(10ms, note('b'));
  node_.cancel(node_.after(5ms, note('x')));
  EXPECT_EQ(stage_.timeToNextTask(), 10ms);
  stage_.advance(1s);
  EXPECT_EQ(notes_, "abcd");
  EXPECT_EQ(stage_.timeToNextTask(), std::nullopt);
}

TEST_F(Time, ATimerMissesNoTickAndMayCancelItself) {
  TaskId timer = TaskId::none;
  // Captured by reference, as the id is known only after every has returned.
  timer = node_.every(1s, [&] {
    notes_ += 't';
    if (notes_.size() == 4) node_.cancel(timer);
  });
  EXPECT_FALSE(stage_.busy());
  stage_.advance(3500ms);
  EXPECT_EQ(notes_, "ttt");
  stage_.advance(1h);
  EXPECT_EQ(notes_, "tttt");
}

TEST_F(Time, ATweenEasesOutAndHasArrivedWhenItReports) {
  Point reported;
  node_.moveTo({100, 0}, 500ms, [&] { reported = node_.position(); });
  stage_.advance(250ms);
  // Easing out puts it past the middle at half time: 75, not 50.
  EXPECT_EQ(node_.position().x, 75);
  EXPECT_TRUE(stage_.animating());
  stage_.advance(1s);
  EXPECT_EQ(reported, (Point{100, 0}));
  EXPECT_FALSE(stage_.animating());
}

TEST_F(Time, EverythingPendingDiesWithItsNode) {
  Node& child = node_.add<Node>();
  child.after(20ms, note('a'));
  child.every(15ms, note('b'));
  child.fadeTo(0, 20ms, note('c'));
  child.eachTurn(note('d'));
  child.after(10ms, [&] {
    // Runs at 10ms, before the others are due. What is added to the removed child afterwards must
    // not run either.
    node_.remove();
    child.after(1ms, note('e'));
    child.add<Node>().after(1ms, note('f'));
  });
  stage_.advance(1s);
  EXPECT_EQ(notes_, "");
}

TEST_F(Time, DelaysOfNoLengthCannotHoldTheClock) {
  std::function<void()> again = [&] { node_.after(0ms, again); };
  again();
  stage_.advance(1s);
  EXPECT_EQ(stage_.now(), 1s);
}

}  // namespace
}  // namespace latchkey::stage
