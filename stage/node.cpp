/*
 * Carries the scene tree: lookup by name, geometry, drawing, input and timed tasks. Removal first
 * silences the whole subtree and then hands its ownership to the stage, so code still running in a
 * removed node keeps valid memory. Tasks, screen handlers, drags and turn watchers are registered
 * with the stage under their owner, and the methods that add them refuse a removed node. Changes
 * that can be seen mark the stage dirty.
 */
#include "stage/node.h"

#include <algorithm>
#include <stdexcept>

#include "stage/clip.h"
#include "stage/leaves.h"
#include "stage/stage.h"

namespace latchkey::stage {

// A child made under a removed parent starts out removed, so it cannot schedule tasks or listen to
// the screen. `parent` must not be null.
Node::Node(Node* parent, std::string name)
    : stage_(parent->stage_), parent_(parent), name_(std::move(name)), removed_(parent->removed_) {}

Node::~Node() {
  // Children go first, since a behaviour may own the symbols that they were made from.
  children_.clear();
  behaviours_.clear();
  stage_.forget(*this);
}

std::string Node::path() const {
  std::string outer = parent_ ? parent_->path() : std::string();
  if (name_.empty() || scenery_) return outer;
  return outer.empty() ? name_ : outer + "/" + name_;
}

std::string_view Node::tag(std::string_view key) const {
  // Only nodes placed by a timeline have tags.
  if (!placement_) return {};
  const auto found = placement_->tags.find(key);
  return found == placement_->tags.end() ? std::string_view() : found->second;
}

bool Node::isWithin(const Node& ancestor) const {
  return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

void Node::insert(std::unique_ptr<Node> child, int depth) {
  child->depth_ = depth;
  // Keeps the children sorted from back to front, a newcomer going in front of its equals. A
  // timeline uses the placement's index as depth, so placement 3 returns between 2 and 4.
  const auto place = std::ranges::upper_bound(children_, depth, {},
                                              [](const auto& sibling) { return sibling->depth_; });
  children_.insert(place, std::move(child));
  if (onShow()) invalidate();
}

// Needs a parent that still holds this node; both callers check that first.
std::unique_ptr<Node> Node::takeFromParent() {
  auto& siblings = parent_->children_;
  const auto self = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
  auto taken = std::move(*self);
  siblings.erase(self);
  return taken;
}

void Node::remove() {
  if (removed_ || !parent_) return;
  // Must come before `silence`, after which `onShow` is false and no redraw would be asked for.
  if (onShow()) invalidate();
  silence();
  parent_->childRemoved(*this);
  stage_.bury(takeFromParent());
}

void Node::removeChildren() {
  while (!removed_ && !children_.empty()) children_.back()->remove();
}

void Node::silence() {
  removed_ = true;
  stage_.forget(*this);
  for (const auto& child : children_) child->silence();
}

void Node::bringToFront() {
  // The same object is put back, so its handlers and tasks stay.
  if (parent_ && !removed_) parent_->insert(takeFromParent(), ++parent_->frontDepth_);
}

// Direct children go before deeper ones, and among equal names the hindmost child wins.
Node* Node::find(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->name_ == name) return child.get();
  }
  for (const auto& child : children_) {
    if (child->hasTimeline()) continue;
    if (Node* found = child->find(name)) return found;
  }
  return nullptr;
}

Clip* Node::findClip(std::string_view name) const { return dynamic_cast<Clip*>(find(name)); }

// Each part of the path starts a new search inside the element just found. That is how a path
// reaches into a clip with a timeline, which `find` alone does not enter.
Node& Node::resolve(std::string_view path) const {
  const auto slash = path.find('/');
  Node* found = find(path.substr(0, slash));
  if (!found) throw std::out_of_range("no element " + std::string(path) + " in " + this->path());
  return slash == std::string_view::npos ? *found : found->resolve(path.substr(slash + 1));
}

// An element of another type gives `std::bad_cast` instead.
Clip& Node::clip(std::string_view path) const { return dynamic_cast<Clip&>(resolve(path)); }

TextField& Node::field(std::string_view path) const {
  return dynamic_cast<TextField&>(resolve(path));
}

void Node::visit(const std::function<void(Node&)>& visitor) const {
  for (const auto& child : children_) {
    visitor(*child);
    child->visit(visitor);
  }
}

bool Node::onShow() const { return visible_ && !removed_ && (!parent_ || parent_->onShow()); }

Affine Node::toPage() const {
  return parent_ ? parent_->toPage() * pose_.matrix() : pose_.matrix();
}

// If the transform has no inverse, the point comes back unchanged.
Point Node::toLocal(Point onPage) const { return toPage().inverse().value_or(Affine{})(onPage); }

// A set area replaces everything else, children included. The node's own visibility is not asked,
// only that of its descendants.
Rect Node::boundsUnder(const Affine& toTarget) const {
  if (area_) return toTarget(*area_);
  Rect all = toTarget(ownBounds());
  for (const auto& child : children_) {
    if (child->visible_ && child->pose_.opacity > 0) {
      all = all.united(child->boundsUnder(toTarget * child->pose_.matrix()));
    }
  }
  return window_ ? all.intersected(toTarget(*window_)) : all;
}

void Node::draw(platform::Canvas& canvas) const {
  drawUnder(canvas, {.toPage = parent_ ? parent_->toPage() : Affine{}});
}

void Node::drawUnder(platform::Canvas& canvas, const DrawState& outer) const {
  if (!visible_ || pose_.opacity <= 0) return;
  // Halos are drawn first and so lie beneath the whole subtree. The nested call has `glow` set,
  // which ends the recursion and makes descendants use this glow rather than their own.
  if (glow_ && !outer.glow) {
    DrawState halos = outer;
    halos.glow = glow_;
    drawUnder(canvas, halos);
  }
  DrawState state = outer;
  state.toPage = outer.toPage * pose_.matrix();
  // Opacities multiply down the tree: 0.5 inside 0.5 paints at 0.25. Values above 1 count as 1.
  state.paint.opacity *= std::min(pose_.opacity, 1.0);
  state.paint.brightness *= brightness_;
  if (window_) {
    state.clip = state.toPage(*window_).intersected(outer.clip.value_or(kPage));
    // Returns before the canvas is touched, so the outer clip still holds.
    if (state.clip->empty()) return;
    canvas.setClip(state.clip);
  }
  paint(canvas, state);
  for (const auto& child : children_) child->drawUnder(canvas, state);
  // Gives the siblings drawn next their outer clip back.
  if (window_) canvas.setClip(outer.clip);
}

void Node::invalidate() { stage_.dirty_ = true; }

void Node::on(Input input, Handler handler) {
  handlers_.insert_or_assign(input, std::move(handler));
}

void Node::onButton(Input input, Handler handler) {
  button_ = true;
  on(input, std::move(handler));
}

void Node::onScreen(Input input, Handler handler) {
  // Dropping the old entry first means that attaching again replaces the handler.
  offScreen(input);
  if (!removed_) stage_.screenHandlers_.push_back({this, input, std::move(handler)});
}

void Node::offScreen(Input input) {
  std::erase_if(stage_.screenHandlers_,
                [&](const auto& entry) { return entry.owner == this && entry.input == input; });
}

void Node::startDrag() {
  if (removed_) return;
  stage_.dragged_ = this;
  stage_.followPointer();
}

void Node::stopDrag() {
  // Leaves a drag alone that another node has begun since.
  if (stage_.dragged_ == this) stage_.dragged_ = nullptr;
}

// The other timing methods all end here, where the task gets its owner.
TaskId Node::schedule(Task task) {
  task.owner = this;
  return removed_ ? TaskId::none : stage_.scheduler_.add(std::move(task));
}

TaskId Node::after(Duration delay, std::function<void()> action) {
  return schedule({.length = delay, .done = std::move(action)});
}

TaskId Node::every(Duration period, std::function<void()> action) {
  return schedule({.length = period, .done = std::move(action), .repeats = true, .ambient = true});
}

// `step` receives the eased progress, not the share of time that has passed.
TaskId Node::animate(Duration length, std::function<void(double)> step, std::function<void()> done,
                     Ease ease) {
  return schedule({.length = length,
                   .step = [step = std::move(step), ease](double t) { step(eased(ease, t)); },
                   .done = std::move(done)});
}

TaskId Node::moveTo(Point position, Duration length, std::function<void()> done) {
  const auto step = [this, from = pose_.position, position](double t) {
    // The start is where the node stood at the call. From x = 430 to -381, t = 0.5 gives 24.5, and
    // the last step sets the exact target without rounding.
    setPosition(t < 1 ? from + (position - from) * t : position);
  };
  return animate(length, step, std::move(done));
}

TaskId Node::fadeTo(double opacity, Duration length, std::function<void()> done) {
  const auto step = [this, from = pose_.opacity, opacity](double t) {
    setOpacity(std::lerp(from, opacity, t));
  };
  return animate(length, step, std::move(done));
}

void Node::cancel(TaskId task) { stage_.scheduler_.cancel(task); }

void Node::eachTurn(std::function<void()> action) {
  // A node has one watcher at most, so a new action replaces the old and a null one only removes
  // it.
  std::erase_if(stage_.watchers_, [this](const auto& entry) { return entry.owner == this; });
  if (action && !removed_) stage_.watchers_.push_back({this, std::move(action)});
}

}  // namespace latchkey::stage
