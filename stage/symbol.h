#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/canvas.h"
#include "stage/time.h"

// What clips are made from. All of it is plain data that never changes while it is in use.
namespace latchkey::stage {

struct Pose {
  Point position;
  double scaleX = 1;
  double scaleY = 1;
  double rotation = 0;  // degrees, clockwise
  double skew = 0;      // degrees by which the x axis dips; lets a door swing in perspective
  double opacity = 1;

  Affine matrix() const;
  friend bool operator==(const Pose&, const Pose&) = default;
};

struct Keyframe {
  double frame = 1;
  Pose pose;
  Ease ease = Ease::inOut;  // of the way from the keyframe before
};

// `keys` is not empty and is sorted by frame.
Pose poseAt(const std::vector<Keyframe>& keys, double frame);

struct PictureArt {
  platform::Picture picture;
  Rect box;
  Rect solid;  // the part that counts in bounds and hit tests, so without soft shadows
};

struct TextArt {
  Rect box;
  platform::TextStyle style;
  std::string text;
};

struct FillArt {
  Rect box;
  std::uint32_t colour = 0;
};

struct Symbol;

// One child of a symbol, and the frames on which it is there.
struct Placement {
  static constexpr double kForever = 1e6;

  std::string name;
  std::variant<const Symbol*, PictureArt, TextArt, FillArt> art;
  double firstFrame = 1;
  double lastFrame = kForever;
  Pose pose;
  std::vector<Keyframe> keys;  // when there are any, they replace `pose`
  bool hidden = false;
  bool scenery = false;  // code finds it by name, but the player can only look at it
  std::map<std::string, std::string, std::less<>> tags;  // mean nothing to the stage

  const Symbol* symbol() const;
  bool isOn(double frame) const { return frame > firstFrame - 1 && frame <= lastFrame; }
};

struct Symbol {
  int frames = 0;      // 0: no timeline of its own; its children follow the enclosing clip's
  bool loops = false;  // plays by itself, without end
  std::map<std::string, int, std::less<>> labels;
  std::optional<Rect> area;         // stands in for the children's bounds
  std::optional<Rect> window;       // the children are seen only inside it
  std::vector<Placement> children;  // from the back to the front
  bool holdsNames = false;          // some descendant has a name

  // The descendant that `Node::find` would give while this symbol's timeline is on `frame`.
  const Placement* find(std::string_view name, int frame) const;
};

// Owns a set of symbols, some of which are known by name.
struct Library {
  std::vector<std::unique_ptr<Symbol>> symbols;
  std::map<std::string, const Symbol*, std::less<>> exports;

  const Symbol* find(std::string_view name) const;
  // Throws std::out_of_range when there is no such symbol.
  const Symbol& get(std::string_view name) const;
};

}  // namespace latchkey::stage
