#include "stage/stage.h"

#include <algorithm>

#include "stage/hit_test.h"

namespace latchkey::stage {
namespace {

using namespace std::chrono_literals;

constexpr double kHeldBrightness = 0.68;
// A tap may be over within one frame of the display, so the held look fades out.
constexpr Duration kHeldFade = 140ms;

// Draws nothing, and notes which pictures it was asked for.
struct PictureList final : platform::Canvas {
  void drawPicture(const platform::Picture& picture, const Rect& /*box*/, const Affine& /*toPage*/,
                   platform::Paint /*paint*/) override {
    pictures.push_back(&picture);
  }
  void drawGlow(const platform::Picture& /*picture*/, const Rect& /*box*/, const Affine& /*toPage*/,
                const platform::Glow& /*glow*/) override {}
  void drawText(std::string_view /*text*/, const platform::TextStyle& /*style*/,
                const Rect& /*box*/, const Affine& /*toPage*/, platform::Paint /*paint*/) override {
  }
  void fill(std::uint32_t /*colour*/, const Rect& /*box*/, const Affine& /*toPage*/,
            platform::Paint /*paint*/) override {}
  void setClip(const std::optional<Rect>& /*pageArea*/) override {}

  std::vector<const platform::Picture*> pictures;
};

}  // namespace

Stage::~Stage() {
  for (auto& node : graveyard_) node.reset();
  root_.reset();
}

void Stage::press(Point onPage) {
  letGo();
  pressed_ = moveAndAim(onPage);
  if (pressed_ && pressed_->isButton()) pressed_->setBrightness(kHeldBrightness);
  dispatch(Input::press, pressed_);
  endTurn();
}

void Stage::move(Point onPage) {
  dispatch(Input::move, moveAndAim(onPage));
  endTurn();
}

void Stage::release(Point onPage) {
  // The press captures the pointer. Its release, and so a click, goes to the node that took the
  // press when it lands there, and otherwise to no node: never to what a press uncovered, nor to
  // what took the place of a node that was removed. The screen hears every release.
  Node* under = moveAndAim(onPage);
  Node* target = under == pressed_ ? under : nullptr;
  letGo();
  dispatch(Input::release, target);
  if (target && !target->removed()) dispatch(Input::click, target);
  endTurn();
}

void Stage::leave() {
  letGo();
  dispatch(Input::leave, nullptr);
  endTurn();
}

bool Stage::showsHandCursor() const {
  const Node* target = targetAt(*root_, pointer_);
  return target && target->isButton();
}

void Stage::advance(Duration elapsed) {
  scheduler_.advanceTo(scheduler_.now() + elapsed);
  endTurn();
}

std::optional<Duration> Stage::timeToNextTask() const {
  const auto due = scheduler_.nextDue();
  if (!due) return std::nullopt;
  return std::max(*due - now(), Duration{});
}

void Stage::endTurn() {
  for (const Watcher& watcher : std::vector(watchers_)) {
    if (!watcher.owner->removed()) watcher.action();
  }
  // In the order of burial, so that no node outlives the parent that it was taken from.
  for (auto& node : std::exchange(graveyard_, {})) node.reset();
}

void Stage::draw(platform::Canvas& canvas) {
  PictureList coming;
  root_->draw(coming);
  canvas.expect(coming.pictures);
  root_->draw(canvas);
  dirty_ = false;
}

Node* Stage::moveAndAim(Point onPage) {
  pointer_ = onPage;
  followPointer();
  return targetAt(*root_, onPage);
}

void Stage::dispatch(Input input, Node* target) {
  // Handlers are copied before they run, since they may detach or replace themselves.
  const PointerEvent event{target, pointer_};
  const std::vector listeners = screenHandlers_;
  for (Node* node = target; node; node = node->parent()) {
    const auto found = node->handlers_.find(input);
    if (node->removed() || found == node->handlers_.end()) continue;
    const Handler handler = found->second;
    handler(event);
  }
  for (const ScreenHandler& listener : listeners) {
    const bool stillListening = std::ranges::any_of(screenHandlers_, [&](const auto& entry) {
      return entry.owner == listener.owner && entry.input == input;
    });
    if (listener.input == input && stillListening) listener.handler(event);
  }
}

void Stage::followPointer() {
  if (dragged_ && dragged_->parent()) dragged_->setPosition(dragged_->parent()->toLocal(pointer_));
}

void Stage::letGo() {
  Node* held = std::exchange(pressed_, nullptr);
  if (!held || held->brightness_ == 1) return;
  const auto brighten = [this, held](double t) {
    if (held != pressed_) held->setBrightness(std::lerp(kHeldBrightness, 1.0, t));
  };
  held->animate(kHeldFade, brighten);
}

void Stage::forget(const Node& node) {
  scheduler_.cancelOwnedBy(&node);
  std::erase_if(screenHandlers_, [&](const auto& entry) { return entry.owner == &node; });
  std::erase_if(watchers_, [&](const auto& entry) { return entry.owner == &node; });
  if (pressed_ == &node) pressed_ = nullptr;
  if (dragged_ == &node) dragged_ = nullptr;
}

}  // namespace latchkey::stage
