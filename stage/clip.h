#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "stage/node.h"

namespace latchkey::stage {

// An instance of a symbol. It rests on frame 1 until code moves it, unless the symbol loops.
//
// A clip has two playheads. `frame()` is the one that code sees: it moves in whole steps, runs the
// frame scripts and brings the named children. The picture follows a second, fractional one, so
// that keyframed motion is smooth and a change of only a frame or two can still be seen to happen.
class Clip : public Node {
 public:
  // `symbol` must outlive the clip.
  Clip(Node* parent, const Symbol& symbol, std::string name = {});

  const Symbol& symbol() const { return symbol_; }
  bool hasTimeline() const override { return symbol_.frames > 0; }
  int frame() const { return frame_; }
  int lastFrame() const { return std::max(symbol_.frames, 1); }
  // The label of this frame, or else the nearest one before it.
  std::string_view label() const;
  bool playing() const { return nextFrame_ != TaskId::none; }

  // Runs each time that the clip comes to `frame` from another one.
  void onFrame(int frame, std::function<void()> script);

  // A number outside the timeline means its nearer end; an unknown label changes nothing.
  void gotoAndStop(int frame);
  void gotoAndStop(std::string_view label);
  void gotoAndPlay(int frame) { play(frame, lastFrame()); }
  // Shows `first` at once and plays on to rest on `last`. The picture moves from the frame before
  // `first`, and takes at least `shortestShow` for the way.
  void play(int first, int last, Duration shortestShow = {});
  // The same, but the frames themselves, and so their scripts, are spread over at least `length`.
  void playOver(int first, int last, Duration length);
  void stop();

 private:
  void start(int first, int last, Duration shortestShow, bool paced);
  void halt();
  void enter(int frame);
  void stepTowards(int last);
  void showPlayhead(double playhead);
  void layOut(int frame, double playhead);
  void spawn(size_t index, int frame, double playhead);
  void childRemoved(const Node& child) override;

  const Symbol& symbol_;
  int frame_ = 1;
  double playhead_ = 1;
  std::vector<Node*> placed_;  // by index of the placement; null while it is off its frames
  std::map<int, std::function<void()>> scripts_;
  TaskId nextFrame_ = TaskId::none;
  TaskId glide_ = TaskId::none;
  Duration pace_ = kFrameTime;  // from one frame to the next while it plays
  int nestedJumps_ = 0;
};

}  // namespace latchkey::stage
