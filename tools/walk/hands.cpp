/*
 * Turns looks and touches into text commands for the driver. Looking asks for the game's state
 * once and keeps the answer; whatever goes through run throws it away, so that the next look sees
 * what the command changed. Taps and drags end with a settle command.
 */
#include "tools/walk/hands.h"

#include <algorithm>

namespace latchkey::walk {
namespace {

bool isCalled(const nlohmann::json& element, const std::string& name) {
  const auto& path = element["path"].get_ref<const std::string&>();
  // The slash keeps "pos1" from matching "xpos1", while "a/pos1" still fits.
  return path == name || path.ends_with("/" + name);
}

std::string written(Point at) { return " " + std::to_string(at.x) + " " + std::to_string(at.y); }

}  // namespace

const nlohmann::json& Hands::state() {
  // Asked of the driver directly, so onCommand is not told of it. The reference shows new content
  // after the next run, so don't hold it across one.
  if (state_.is_null()) state_ = driver_.run("state");
  return state_;
}

std::string Hands::label() {
  const auto& label = state()["label"];
  return label.is_string() ? label.get<std::string>() : "";
}

bool Hands::isSet(const std::string& flag) {
  const auto& flags = state()["flags"];
  return std::find(flags.begin(), flags.end(), flag) != flags.end();
}

std::optional<Point> Hands::reach(const std::string& element) {
  for (const auto& seen : state()["elements"]) {
    // An element without a point to touch is passed over, and a later one of the same name may
    // still serve.
    if (isCalled(seen, element) && !seen["at"].is_null())
      return Point{seen["at"][0], seen["at"][1]};
  }
  return std::nullopt;
}

Point Hands::pointOn(const std::string& element) {
  const auto at = reach(element);
  if (!at) throw Stuck("cannot touch " + element + " in " + label());
  return *at;
}

Point Hands::centreOf(const std::string& element) {
  for (const auto& seen : state()["elements"]) {
    const auto& box = seen["bounds"];
    if (isCalled(seen, element)) return Rect{box[0], box[1], box[2], box[3]}.centre();
  }
  throw Stuck("cannot see " + element + " in " + label());
}

void Hands::tap(Point at) {
  run("tap" + written(at));
  run("settle");
}

void Hands::drag(Point from, Point to) {
  constexpr int kStrides = 8;
  run("press" + written(from));
  for (int stride = 1; stride <= kStrides; ++stride) {
    // Eight even moves, the last of them on the target: from 0 to 80 they stop at 10, 20 and so
    // on.
    run("move" + written(from + (to - from) * (1.0 * stride / kStrides)));
  }
  run("release" + written(to));
  run("settle");
}

void Hands::run(const std::string& command) {
  // Dropped before the command is sent, so that even a failed one leaves no stale state behind.
  state_ = nullptr;
  const auto start = std::chrono::steady_clock::now();
  const auto answer = driver_.run(command);
  const auto took = std::chrono::steady_clock::now() - start;
  if (answer["ok"] != true) throw std::runtime_error(command + ": " + answer.dump());
  if (onCommand) onCommand(command, took);
}

}  // namespace latchkey::walk
