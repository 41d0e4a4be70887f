/*
 * Finds the element that a press lands on and, the other way round, a point at which a press
 * reaches a given element. The point is carried down the tree into each node's own units, and
 * children are tried from front to back before their parent. `pointOn` tests its candidates with
 * `targetAt`, so the two agree.
 */
#include "stage/hit_test.h"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <vector>

#include "stage/stage.h"

namespace latchkey::stage {
namespace {

bool isTouchable(const Node& node) { return node.touchable(); }
bool isNamed(const Node& node) { return !node.name().empty() && !node.isScenery(); }

// The point in the node's own units, unless nothing of the node can be there.
std::optional<Point> enter(const Node& node, Point inParent) {
  const auto toLocal = node.pose().matrix().inverse();
  if (!node.visible() || !toLocal) return std::nullopt;
  const Point local = (*toLocal)(inParent);
  if (node.window() && !node.window()->contains(local)) return std::nullopt;
  return local;
}

// A set area alone decides. Otherwise the node's own bounds or a visible child's will do, so a
// button that paints nothing itself is hit through its pictures, even if their input is off.
bool covers(const Node& node, Point local) {
  if (node.area()) return node.area()->contains(local);
  return node.ownBounds().contains(local) ||
         std::ranges::any_of(node.children(), [local](const auto& child) {
           const auto inChild = enter(*child, local);
           return inChild && child->pose().opacity > 0 && covers(*child, *inChild);
         });
}

Node* foremost(Node& node, Point inParent, bool (*wanted)(const Node&)) {
  // Disabled input, or a point outside the window, rules out the whole subtree.
  const auto local = node.inputEnabled() ? enter(node, inParent) : std::nullopt;
  if (!local) return nullptr;
  const auto& children = node.children();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (Node* found = foremost(**child, *local, wanted)) return found;
  }
  return wanted(node) && covers(node, *local) ? &node : nullptr;
}

}  // namespace

Node* targetAt(Node& root, Point onPage) {
  if (!kPage.contains(onPage)) return nullptr;
  // A touchable element wins even over a named one in front of it, because names are searched only
  // in a second pass.
  Node* touchable = foremost(root, onPage, isTouchable);
  return touchable ? touchable : foremost(root, onPage, isNamed);
}

std::optional<Point> pointOn(const Node& element) {
  const Rect box = element.bounds().intersected(kPage);
  if (box.empty() || !element.onShow()) return std::nullopt;
  // A lattice over the bounds, tried ring by ring from the centre outwards.
  constexpr int kRings = 4;
  // The points lie a ninth of the box apart: a box 90 wide centred on x = 100 is tried from 60 to
  // 140.
  for (int ring = 0; ring <= kRings; ++ring) {
    for (int row = -ring; row <= ring; ++row) {
      for (int column = -ring; column <= ring; ++column) {
        // Points inside the ring were tried in earlier rounds.
        if (std::max(std::abs(row), std::abs(column)) != ring) continue;
        const Point point{std::floor(box.centre().x + box.width * column / (2 * kRings + 1)),
                          std::floor(box.centre().y + box.height * row / (2 * kRings + 1))};
        const Node* target = targetAt(element.stage().root(), point);
        if (target && target->isWithin(element)) return point;
      }
    }
  }
  return std::nullopt;
}

}  // namespace latchkey::stage
