/*
 * Turns the timing attributes of an element into frame ranges and keyframes. frameOf resolves a
 * moment against the timeline round the element, and both framesOf and keysOf build on it.
 * Timeline::inside gives the timeline for the children, so an element's own `on` and `move` are
 * read against the outer one.
 */
#include "tools/pack/timing.h"

#include <algorithm>

#include "tools/pack/words.h"

namespace latchkey::pack {
namespace {

double frameOf(const std::string& moment, const Timeline& timeline) {
  if (moment == "end") return timeline.last;
  if (!moment.ends_with('%')) return realsOf(moment, 1, 1)[0];
  const double share = realsOf(moment.substr(0, moment.size() - 1), 1, 1)[0] / 100;
  // With an opening of 11 and a last frame of 31, 50% is frame 21. Plain numbers are not shifted
  // by the opening.
  return std::lerp(timeline.opening, timeline.last, share);
}

void applyChanges(const std::string& changes, stage::Keyframe& key) {
  stage::Pose& pose = key.pose;
  const std::map<std::string, std::vector<double*>> properties{
      {"x", {&pose.position.x}},  {"y", {&pose.position.y}},
      {"sx", {&pose.scaleX}},     {"sy", {&pose.scaleY}},
      {"rot", {&pose.rotation}},  {"skew", {&pose.skew}},
      {"alpha", {&pose.opacity}}, {"scale", {&pose.scaleX, &pose.scaleY}}};
  const std::map<std::string, stage::Ease> eases{
      {"linear", stage::Ease::linear}, {"in", stage::Ease::in}, {"out", stage::Ease::out}};
  const auto words = wordsOf(changes);
  key.ease = stage::Ease::inOut;
  for (size_t i = 0; i < words.size(); ++i) {
    if (eases.contains(words[i])) {
      key.ease = eases.at(words[i]);
    } else if (properties.contains(words[i]) && i + 1 < words.size()) {
      // Sets the value rather than adding to it. What a step does not mention keeps the value it
      // had in the key before.
      for (double* value : properties.at(words[i])) *value = realsOf(words[i + 1], 1, 1)[0];
      ++i;
    } else {
      throw std::invalid_argument("a move cannot change \"" + words[i] + "\"");
    }
  }
}

// A shake that dies away over the frames before a rattle lock's opening.
std::vector<stage::Keyframe> rattle(double strength) {
  std::vector<stage::Keyframe> keys{{.frame = 1}};
  for (int shake = 1; shake <= 8; ++shake) {
    // A strength of 8 gives 8 at frame 3, -7 at frame 5 and so on to -1 at frame 17, before coming
    // to rest at 19.
    const double swing = strength * (shake % 2 == 0 ? -1 : 1) * (9 - shake) / 8;
    keys.push_back({.frame = 1.0 + 2 * shake, .pose = {.position = {swing, 0}}});
  }
  keys.push_back({.frame = 19});
  return keys;
}

}  // namespace

Timeline Timeline::inside(const Element& element) const {
  if (!element.has("frames")) return *this;
  return {element.real("opening", 1), element.real("frames"), true};
}

FrameRange framesOf(const Element& element, const Timeline& timeline) {
  return blaming(element, [&] {
    const std::string on = element.get("on", "-");
    const size_t dash = on.find('-');
    const std::string from = on.substr(0, dash);
    // "5-9" is a range, "5" a single frame, and "5-" or "-9" leaves one side open.
    const std::string to = dash == std::string::npos ? on : on.substr(dash + 1);
    if (element.has("on") && !timeline.exists) {
      throw std::invalid_argument("nothing round this part has frames");
    }
    FrameRange range;
    // A child whose first frame is f is seen as soon as the picture has left frame f - 1.
    if (!from.empty()) range.first = frameOf(from, timeline);
    // Cancels the frame that the rule above allows, so a child from 50% appears just after that
    // moment. For "end" it is slightly less than one: with a last frame of 20, first is 20.999,
    // and the child is there on reaching 20.
    if (from.ends_with('%')) range.first += 1;
    if (from == "end") range.first += 0.999;
    if (!to.empty()) range.last = frameOf(to, timeline);
    return range;
  });
}

std::vector<stage::Keyframe> keysOf(const Element& element, const Timeline& timeline) {
  return blaming(element, [&] {
    std::vector<stage::Keyframe> keys;
    if (element.has("rattles")) keys = rattle(element.real("rattles"));
    bool atRest = true;
    for (const std::string& step : split(element.get("move"), ";")) {
      const size_t colon = step.find(':');
      const std::string moment = colon == std::string::npos ? "100%" : step.substr(0, colon);
      const double frame = frameOf(moment, timeline);
      if (std::exchange(atRest, false)) {
        // The first step needs a key to start from. A move to frame 10 starts at rest on frame 9
        // and so takes one frame; a percentage or "end" starts from the opening instead. A move to
        // frame 1 gets no such key and holds from the start.
        const double start = parseReal(moment) ? std::ceil(frame) - 1 : timeline.opening;
        if (start >= 1 && start < frame) keys.push_back({.frame = start});
      }
      if (!keys.empty() && frame < keys.back().frame) {
        throw std::invalid_argument("the steps of a move must come one after another");
      }
      stage::Keyframe key{frame, keys.empty() ? stage::Pose{} : keys.back().pose};
      // Without a colon, npos + 1 wraps to 0 and the whole step is read as changes.
      applyChanges(step.substr(colon + 1), key);
      // A step for the same frame replaces the key it was copied from, so "10: x 5; 10: y 3" gives
      // one key with both.
      if (!keys.empty() && keys.back().frame == frame) keys.pop_back();
      keys.push_back(key);
    }
    if (!keys.empty() && timeline.last <= 1) {
      throw std::invalid_argument("nothing round this moving part has frames");
    }
    return keys;
  });
}

Point pivotOf(const Element& element) {
  const auto n = blaming(element, [&] { return realsOf(element.get("pivot", "0 0"), 2, 2); });
  return {n[0], n[1]};
}

}  // namespace latchkey::pack
