#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "stage/scheduler.h"
#include "stage/symbol.h"

namespace latchkey::stage {

class Clip;
class Stage;
class TextField;

// A click is a press and a release on the same element. A release elsewhere reaches no element,
// only the screen. Only the screen hears `leave`.
enum class Input { press, release, click, move, leave };

struct PointerEvent {
  Node* target = nullptr;  // the innermost element under the pointer; of a release, see Input
  Point position;          // on the page
};

// Takes a function of a PointerEvent, or of nothing.
class Handler : public std::function<void(const PointerEvent&)> {
 public:
  template <std::invocable<const PointerEvent&> F>
  Handler(F handle) : function(std::move(handle)) {}
  template <std::invocable<> F>
  Handler(F handle) : function([handle](const PointerEvent&) { handle(); }) {}
};

// Game logic that belongs to a node and dies with it.
class Behaviour {
 public:
  Behaviour() = default;
  Behaviour(const Behaviour&) = delete;
  Behaviour& operator=(const Behaviour&) = delete;
  virtual ~Behaviour() = default;
};

// An element of the scene tree.
//
// A node owns its children, handlers, tasks and behaviours. Removing it silences all of them at
// once, but the memory lasts until the stage's turn ends. A handler may therefore remove anything,
// its own node included, and run on to its last line.
class Node {
 public:
  explicit Node(Stage& stage) : stage_(stage) {}
  explicit Node(Node* parent, std::string name = {});
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  virtual ~Node();

  // The tree.
  Stage& stage() const { return stage_; }
  Node* parent() const { return parent_; }
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
  const std::string& name() const { return name_; }
  // The names from the outermost down, joined by "/". Scenery and unnamed nodes are left out.
  std::string path() const;
  std::string_view tag(std::string_view key) const;
  bool isWithin(const Node& ancestor) const;

  // Makes a child in front of the others.
  template <typename T, typename... Args>
  T& add(Args&&... args) {
    auto child = std::make_unique<T>(this, std::forward<Args>(args)...);
    T& made = *child;
    insert(std::move(child), ++frontDepth_);
    return made;
  }
  template <typename T, typename... Args>
  T& attach(Args&&... args) {
    auto behaviour = std::make_unique<T>(std::forward<Args>(args)...);
    T& made = *behaviour;
    behaviours_.push_back(std::move(behaviour));
    return made;
  }
  template <typename T>
  T* behaviour() const {
    for (const auto& attached : behaviours_) {
      if (auto* found = dynamic_cast<T*>(attached.get())) return found;
    }
    return nullptr;
  }
  void remove();
  void removeChildren();
  bool removed() const { return removed_; }
  void bringToFront();

  // The descendant of that name. The search does not enter clips with a timeline of their own.
  Node* find(std::string_view name) const;
  Clip* findClip(std::string_view name) const;
  // For elements that must exist, by a name or a path of names. They throw std::out_of_range.
  Clip& clip(std::string_view path) const;
  TextField& field(std::string_view path) const;
  // Every descendant, parents first. `visitor` must not add or remove nodes.
  void visit(const std::function<void(Node&)>& visitor) const;
  // Told of each clip that a timeline makes below this node, unless a nearer node asks for it.
  void onSpawn(std::function<void(Clip&)> listener) { onSpawn_ = std::move(listener); }

  // The look.
  const Pose& pose() const { return pose_; }
  void setPose(const Pose& pose) { change(pose_, pose); }
  Point position() const { return pose_.position; }
  void setPosition(Point position) { change(pose_.position, position); }
  void setOpacity(double opacity) { change(pose_.opacity, opacity); }
  void setBrightness(double brightness) { change(brightness_, brightness); }
  void setGlow(const std::optional<platform::Glow>& glow) { change(glow_, glow); }
  bool visible() const { return visible_; }
  void setVisible(bool visible) { change(visible_, visible); }
  void show() { setVisible(true); }
  void hide() { setVisible(false); }
  // Whether this node and all above it are visible.
  bool onShow() const;

  Affine toPage() const;
  Point toLocal(Point onPage) const;
  Rect bounds() const { return boundsUnder(toPage()); }
  bool hitTest(const Node& other) const { return bounds().overlaps(other.bounds()); }
  const std::optional<Rect>& area() const { return area_; }
  void setArea(const Rect& area) { area_ = area; }
  const std::optional<Rect>& window() const { return window_; }
  // What the node itself paints, in its own units.
  virtual Rect ownBounds() const { return {}; }
  virtual bool hasTimeline() const { return false; }
  void draw(platform::Canvas& canvas) const;

  // Input. A node has one handler for each kind of input, so attaching again adds nothing. Events
  // rise from the target through its ancestors to the screen.
  void on(Input input, Handler handler);
  void off(Input input) { handlers_.erase(input); }
  // A button shows the hand cursor, and darkens while it is held.
  void onButton(Input input, Handler handler);
  void setButton(bool button) { button_ = button; }
  bool isButton() const { return button_; }
  // A blocker takes the input meant for what lies under it.
  void setBlocker(bool blocker) { blocker_ = blocker; }
  bool touchable() const { return !scenery_ && (button_ || blocker_ || !handlers_.empty()); }
  bool isScenery() const { return scenery_; }
  // Switches input on or off for this node and everything in it.
  void setInputEnabled(bool enabled) { inputEnabled_ = enabled; }
  bool inputEnabled() const { return inputEnabled_; }
  // Input anywhere on the screen, for as long as this node lives.
  void onScreen(Input input, Handler handler);
  void offScreen(Input input);
  // The node's origin follows the pointer.
  void startDrag();
  void stopDrag();

  // Time.
  TaskId after(Duration delay, std::function<void()> action);
  TaskId every(Duration period, std::function<void()> action);
  TaskId animate(Duration length, std::function<void(double)> step, std::function<void()> done = {},
                 Ease ease = Ease::out);
  TaskId moveTo(Point position, Duration length, std::function<void()> done = {});
  TaskId fadeTo(double opacity, Duration length, std::function<void()> done = {});
  void cancel(TaskId task);
  // Runs at the end of every turn, and so sees each change, yet never wakes the stage. Null stops
  // it.
  void eachTurn(std::function<void()> action);

 protected:
  struct DrawState {
    Affine toPage;
    platform::Paint paint;
    std::optional<Rect> clip;
    std::optional<platform::Glow> glow;  // set during the pass that draws only halos
  };

  virtual void paint(platform::Canvas& /*canvas*/, const DrawState& /*state*/) const {}
  virtual void childRemoved(const Node& /*child*/) {}
  TaskId schedule(Task task);
  void invalidate();

  template <typename T>
  void change(T& field, const T& value) {
    if (field == value) return;
    const bool wasVisible = visible_;
    field = value;
    if ((wasVisible || visible_) && (!parent_ || parent_->onShow())) invalidate();
  }

 private:
  friend class Clip;
  friend class Stage;

  // Children that code adds lie above all that a timeline places.
  static constexpr int kFirstAddedDepth = 1 << 20;

  void insert(std::unique_ptr<Node> child, int depth);
  std::unique_ptr<Node> takeFromParent();
  void silence();
  Node& resolve(std::string_view path) const;
  Rect boundsUnder(const Affine& toTarget) const;
  void drawUnder(platform::Canvas& canvas, const DrawState& outer) const;

  Stage& stage_;
  Node* parent_ = nullptr;
  std::string name_;
  const Placement* placement_ = nullptr;
  int depth_ = 0;
  int frontDepth_ = kFirstAddedDepth;
  Pose pose_;
  double brightness_ = 1;
  std::optional<platform::Glow> glow_;
  std::optional<Rect> area_;
  std::optional<Rect> window_;
  bool visible_ = true;
  bool scenery_ = false;
  bool button_ = false;
  bool blocker_ = false;
  bool inputEnabled_ = true;
  bool removed_ = false;
  std::map<Input, Handler> handlers_;
  std::function<void(Clip&)> onSpawn_;
  std::vector<std::unique_ptr<Behaviour>> behaviours_;
  std::vector<std::unique_ptr<Node>> children_;
};

}  // namespace latchkey::stage
