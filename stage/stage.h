#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "stage/node.h"
#include "stage/scheduler.h"

namespace latchkey::stage {

// The scene tree with its clock and its one pointer. Each call that hands in time or input is one
// turn: when it returns, the watchers have run and what was removed has been freed.
class Stage {
 public:
  Stage() : root_(std::make_unique<Node>(*this)) {}
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;
  ~Stage();

  Node& root() const { return *root_; }

  void press(Point onPage);
  void move(Point onPage);
  void release(Point onPage);
  void leave();
  Point pointer() const { return pointer_; }
  bool showsHandCursor() const;

  void advance(Duration elapsed);
  Duration now() const { return scheduler_.now(); }
  // Whether a tween, a delay or a playing clip is pending. Timers and loops do not count.
  bool busy() const { return scheduler_.busy(); }
  // Whether something moves, so that time should be handed in at the display's rate.
  bool animating() const { return scheduler_.animating(); }
  // How long nothing will happen without input; nothing when that is for ever.
  std::optional<Duration> timeToNextTask() const;

  // Ends a turn that began elsewhere, such as with a key or a finished download.
  void endTurn();

  bool needsDrawing() const { return dirty_; }
  void draw(platform::Canvas& canvas);

 private:
  friend class Node;

  struct ScreenHandler {
    const Node* owner;
    Input input;
    Handler handler;
  };
  struct Watcher {
    const Node* owner;
    std::function<void()> action;
  };

  Node* moveAndAim(Point onPage);
  void dispatch(Input input, Node* target);
  void followPointer();
  void letGo();
  void forget(const Node& node);
  void bury(std::unique_ptr<Node> node) { graveyard_.push_back(std::move(node)); }

  Scheduler scheduler_;
  std::vector<ScreenHandler> screenHandlers_;
  std::vector<Watcher> watchers_;
  Point pointer_;
  Node* pressed_ = nullptr;
  Node* dragged_ = nullptr;
  bool dirty_ = true;
  std::vector<std::unique_ptr<Node>> graveyard_;
  std::unique_ptr<Node> root_;
};

}  // namespace latchkey::stage
