/*
 * Blends keyframes into a pose and finds symbols and their children by name. A placement yields
 * its symbol only when its art is one, which lets the search by name go down through nested
 * symbols and pass over pictures, texts and fills.
 */
#include "stage/symbol.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace latchkey::stage {

Affine Pose::matrix() const {
  const Affine stretch{scaleX, std::tan(radians(skew)), 0, scaleY, 0, 0};
  return Affine::translation(position) * Affine::rotation(rotation) * stretch;
}

Pose poseAt(const std::vector<Keyframe>& keys, double frame) {
  // Finds the first key strictly after the frame, so the two keys blended never share a frame and
  // the division below is never by 0. Keys at 1 and 11 give frame 3.5 a share of 0.25, which inOut
  // eases to 0.15625.
  const auto next = std::ranges::upper_bound(keys, frame, {}, &Keyframe::frame);
  if (next == keys.begin()) return keys.front().pose;
  if (next == keys.end()) return keys.back().pose;
  const Keyframe& last = *std::prev(next);
  const double t = eased(next->ease, (frame - last.frame) / (next->frame - last.frame));
  const Pose& from = last.pose;
  const Pose& to = next->pose;
  return {from.position + (to.position - from.position) * t,
          std::lerp(from.scaleX, to.scaleX, t),
          std::lerp(from.scaleY, to.scaleY, t),
          std::lerp(from.rotation, to.rotation, t),
          std::lerp(from.skew, to.skew, t),
          std::lerp(from.opacity, to.opacity, t)};
}

const Symbol* Placement::symbol() const {
  const auto* held = std::get_if<const Symbol*>(&art);
  return held ? *held : nullptr;
}

const Placement* Symbol::find(std::string_view name, int frame) const {
  for (const Placement& child : children) {
    if (child.name == name && child.isOn(frame)) return &child;
  }
  // Direct children win over deeper ones. A symbol with its own timeline is not entered, since
  // this frame number says nothing about its children.
  for (const Placement& child : children) {
    const Symbol* inner = child.symbol();
    if (!inner || inner->frames > 0 || !child.isOn(frame)) continue;
    if (const Placement* found = inner->find(name, frame)) return found;
  }
  return nullptr;
}

const Symbol* Library::find(std::string_view name) const {
  const auto found = exports.find(name);
  return found == exports.end() ? nullptr : found->second;
}

const Symbol& Library::get(std::string_view name) const {
  const Symbol* symbol = find(name);
  if (!symbol) throw std::out_of_range("no symbol " + std::string(name));
  return *symbol;
}

}  // namespace latchkey::stage
