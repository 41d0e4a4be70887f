/*
 * Turns a symbol's timeline into live child nodes and moves through it. Jumps and plays go through
 * `enter`, which sets the frame, lays out the children and then runs that frame's script, while a
 * separate glide moves only the fractional playhead. Each new jump or play first cancels the tasks
 * of the one before, so that two never compete. A clip without a timeline is laid out by the clip
 * that holds it.
 */
#include "stage/clip.h"

#include <algorithm>

#include "stage/leaves.h"

namespace latchkey::stage {
namespace {

// Frame scripts that keep sending the clip to each other are stopped here.
constexpr int kMostNestedJumps = 32;

}  // namespace

Clip::Clip(Node* parent, const Symbol& symbol, std::string name)
    : Node(parent, std::move(name)), symbol_(symbol), placed_(symbol.children.size()) {
  area_ = symbol.area;
  window_ = symbol.window;
  // Inner clips are made during this call, so a spawn listener hears of them before it hears of
  // this clip, which a timeline names and inserts only after construction.
  layOut(1, 1);
  if (!symbol.loops) return;
  // The loop sets the frame directly instead of through `enter`, so it runs no frame scripts. With
  // 10 frames, t = 0.5 gives playhead 5.5 and frame 5.
  const auto step = [this](double t) {
    playhead_ = 1 + t * (lastFrame() - 1);
    frame_ = static_cast<int>(playhead_);
    layOut(frame_, playhead_);
  };
  schedule({.length = kFrameTime * lastFrame(), .step = step, .repeats = true, .ambient = true});
}

// The labels need not come in frame order, so all are looked at. With labels on 1, 8 and 12, frame
// 10 gives the one on 8; before the first label the result is empty.
std::string_view Clip::label() const {
  std::string_view nearest;
  int nearestFrame = 0;
  for (const auto& [label, frame] : symbol_.labels) {
    if (frame > frame_ || frame <= nearestFrame) continue;
    nearest = label;
    nearestFrame = frame;
  }
  return nearest;
}

void Clip::onFrame(int frame, std::function<void()> script) { scripts_[frame] = std::move(script); }

void Clip::gotoAndStop(int frame) {
  halt();
  frame = std::clamp(frame, 1, lastFrame());
  playhead_ = frame;
  enter(frame);
}

void Clip::gotoAndStop(std::string_view label) {
  const auto found = symbol_.labels.find(label);
  if (found != symbol_.labels.end()) gotoAndStop(found->second);
}

void Clip::play(int first, int last, Duration shortestShow) {
  start(first, last, shortestShow, false);
}

void Clip::playOver(int first, int last, Duration length) { start(first, last, length, true); }

void Clip::start(int first, int last, Duration shortestShow, bool paced) {
  halt();
  first = std::clamp(first, 1, lastFrame());
  last = std::clamp(last, first, lastFrame());
  // For play(5, 8) the picture starts at 4 and glides for at least four frame times, while
  // `frame()` is 5 at once and reaches 8 after three waits.
  const double from = std::max(first - 1, 1);
  playhead_ = from;
  const int steps = last - static_cast<int>(from);
  const Duration length = std::max(kFrameTime * steps, shortestShow);
  const auto step = [this, from, last](double t) { showPlayhead(std::lerp(from, last, t)); };
  glide_ = animate(length, step, {}, Ease::linear);
  // `steps` is 0 when `last` is 1, and the test keeps that from being a divisor.
  pace_ = paced && steps > 0 ? std::max(kFrameTime, length / steps) : kFrameTime;
  // Scheduled before `enter`, so that a script which jumps or stops finds this task and cancels
  // it. In the other order the old play would go on after the script.
  if (first < last) nextFrame_ = after(pace_, [this, last] { stepTowards(last); });
  enter(first);
}

// Once the last frame is reached this does nothing, and the picture may finish its glide.
void Clip::stop() {
  if (playing()) gotoAndStop(frame_);
}

void Clip::halt() {
  cancel(std::exchange(nextFrame_, TaskId::none));
  cancel(std::exchange(glide_, TaskId::none));
}

void Clip::stepTowards(int last) {
  const bool arrives = frame_ + 1 >= last;
  nextFrame_ = arrives ? TaskId::none : after(pace_, [this, last] { stepTowards(last); });
  enter(frame_ + 1);
}

// A script runs only on a change of frame, so a jump to the current frame merely lays out again.
void Clip::enter(int frame) {
  const bool moved = frame != frame_;
  frame_ = frame;
  layOut(frame_, playhead_);
  const auto found = scripts_.find(frame);
  if (!moved || removed() || found == scripts_.end() || nestedJumps_ >= kMostNestedJumps) return;
  const auto script = found->second;  // it may replace itself
  ++nestedJumps_;
  script();
  --nestedJumps_;
}

void Clip::showPlayhead(double playhead) {
  playhead_ = playhead;
  layOut(frame_, playhead_);
}

void Clip::layOut(int frame, double playhead) {
  if (removed()) return;
  for (size_t index = 0; index < placed_.size(); ++index) {
    const Placement& placement = symbol_.children[index];
    const Symbol* inner = placement.symbol();
    // Children that code can find follow the whole frame, so they are there when a script looks
    // for them. Other art waits for the fractional playhead.
    const bool knownToCode = !placement.name.empty() || (inner && inner->holdsNames);
    Node* child = placed_[index];
    if (!placement.isOn(knownToCode ? frame : playhead)) {
      if (child) child->remove();
    } else if (!child) {
      spawn(index, frame, playhead);
    } else {
      // Only keyframed children are posed again; a pose that code gave to another child survives.
      if (!placement.keys.empty()) child->setPose(poseAt(placement.keys, playhead));
      if (inner && inner->frames == 0) static_cast<Clip*>(child)->layOut(frame, playhead);
    }
  }
}

void Clip::spawn(size_t index, int frame, double playhead) {
  const Placement& placement = symbol_.children[index];
  std::unique_ptr<Node> made;
  if (const Symbol* inner = placement.symbol()) {
    made = std::make_unique<Clip>(this, *inner);
  } else if (const auto* picture = std::get_if<PictureArt>(&placement.art)) {
    made = std::make_unique<PictureNode>(this, *picture);
  } else if (const auto* text = std::get_if<TextArt>(&placement.art)) {
    made = std::make_unique<TextField>(this, *text);
  } else {
    made = std::make_unique<FillNode>(this, std::get<FillArt>(placement.art));
  }
  Node& child = *made;
  child.name_ = placement.name;
  child.placement_ = &placement;
  child.visible_ = !placement.hidden;
  child.scenery_ = placement.scenery;
  child.pose_ = placement.keys.empty() ? placement.pose : poseAt(placement.keys, playhead);
  placed_[index] = &child;
  insert(std::move(made), static_cast<int>(index));

  if (!placement.symbol()) return;
  auto& clip = static_cast<Clip&>(child);
  // The constructor laid the clip out for frame 1, but without a timeline it must show its
  // holder's present frame.
  if (!clip.hasTimeline() && (frame != 1 || playhead != 1)) clip.layOut(frame, playhead);
  const Node* listener = this;
  while (listener && !listener->onSpawn_) listener = listener->parent_;
  if (listener) listener->onSpawn_(clip);
}

// Emptying the slot keeps `placed_` from pointing at a buried node, and lets `layOut` make a new
// child when the placement is on.
void Clip::childRemoved(const Node& child) {
  std::ranges::replace(placed_, &child, static_cast<Node*>(nullptr));
}

}  // namespace latchkey::stage
