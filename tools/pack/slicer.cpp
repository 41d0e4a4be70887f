/*
 * Cuts a drawing into a tree of drafts, in which plain shapes gather in layers and named or moving
 * elements become children with a placement of their own. Slicer walks the elements in drawing
 * order, and add sends each one to addPart, addLight or addPiece, or opens up a group that holds
 * parts. Each part has a clip with its own origin, and Context carries the brush, timeline and
 * origin down to it. The list of unlit layers is shared by the whole walk, so a light reaches
 * layers drawn before it, in other clips too.
 */
#include "tools/pack/slicer.h"

#include <algorithm>

#include "runtime/package.h"
#include "tools/pack/brush.h"
#include "tools/pack/functions.h"
#include "tools/pack/timing.h"
#include "tools/pack/words.h"

namespace latchkey::pack {
namespace {

constexpr Rect kEverywhere{-1e5, -1e5, 2e5, 2e5};
constexpr double kFarthestTravel = 320;  // from outside the crop into it

Json toJson(const Rect& r) {
  const auto tidy = [](double n) { return std::round(n * 100) / 100; };
  return {tidy(r.x), tidy(r.y), tidy(r.width), tidy(r.height)};
}

bool isPart(const Element& element) {
  return element.tag == "field" || element.tag == "veil" ||
         (element.tag == "hit" && element.has("name")) ||
         (element.tag == "g" && std::ranges::any_of(element.attributes, [](const auto& attribute) {
            return isStageAttribute(attribute.first);
          }));
}

// Such a group has to be opened up, since its parts need placements of their own. A group without
// any goes to the brush as one element.
bool holdsParts(const Element& element) {
  return std::ranges::any_of(element.children, [](const Element& child) {
    return isPart(child) || child.tag == "light" || child.tag == "label" || holdsParts(child);
  });
}

// Carries a keyframe from the element's units to those of its place on the page.
stage::Keyframe placed(stage::Keyframe key, const Affine& toClip, Point origin) {
  // Subtracting the image of zero leaves out the shift in toClip, because a keyframe's position is
  // a distance. If toClip doubles and then adds 5, a move of 3 becomes 11 - 5 = 6 from the origin.
  key.pose.position = origin + toClip(key.pose.position) - toClip(Point{});
  // A negative determinant means that toClip mirrors, which reverses the sense of turning and
  // slanting.
  if (toClip.a * toClip.d < toClip.b * toClip.c) {
    key.pose.rotation *= -1;
    key.pose.skew *= -1;
  }
  return key;
}

class Slicer {
 public:
  struct Context {
    Brush brush;
    Timeline timeline;
    Point origin;  // of the clip being filled, in the outermost one
    bool lit = true;
  };

  void fill(Draft& draft, const Element& group, const Context& context) {
    for (const Element& child : group.children) add(draft, child, context);
  }

 private:
  void add(Draft& draft, const Element& element, const Context& outer) {
    if (isPart(element)) return addPart(draft, element, outer);
    if (element.tag == "hit") return;
    if (element.tag == "light") return addLight(element, outer);
    if (element.tag == "g" && holdsParts(element)) {
      Context inner = outer;
      inner.brush = outer.brush.inside(element);
      return fill(draft, element, inner);
    }
    for (Piece& piece : outer.brush.piecesOf(element)) addPiece(draft, std::move(piece), outer);
  }

  // A piece sinks to the deepest layer that it can join without passing anything that it overlaps.
  void addPiece(Draft& draft, Piece piece, const Context& context) {
    const Rect seen = piece.bounds.intersected(context.brush.crop);
    Draft::Child* home = nullptr;
    // Goes from the topmost child down and stops at the first one that the piece overlaps. A layer
    // is taken as home before that test, since the piece may join the very layer it overlaps: it
    // is painted after the pieces already there. Layers further off than 24 units are passed over,
    // except the bottom one, so that pictures do not grow across empty space. A layer that has
    // been lit takes no more pieces, as the light must not fall on what is drawn after it.
    for (auto child = draft.children.rbegin(); child != draft.children.rend(); ++child) {
      const bool near = child->reach.grown(24).overlaps(seen) || &*child == draft.children.data();
      if (child->layer && near && child->layer->light.empty()) home = &*child;
      const auto under = [&](const Piece& other) { return other.bounds.overlaps(seen); };
      if (child->layer ? std::ranges::any_of(child->layer->pieces, under)
                       : child->reach.overlaps(seen)) {
        break;
      }
    }
    if (!home) {
      home = &draft.children.emplace_back();
      home->layer = std::make_unique<Layer>(Layer{.origin = context.origin});
      // The pointer stays good when `children` grows, because the layer itself is on the heap.
      if (context.lit) unlitLayers_.push_back(home->layer.get());
    }
    home->reach = home->layer->box = home->reach.united(seen);
    if (std::max(home->reach.width, home->reach.height) * kPixelsPerUnit >=
        runtime::kLongestPictureSide) {
      throw SourceError(piece.where, "this makes too large a picture");
    }
    home->layer->pieces.push_back(std::move(piece));
  }

  void addLight(const Element& light, const Context& context) {
    // The lit layers may belong to different clips, so the light and their boxes are compared in
    // the units of the outermost one. The crop is widened because a layer in a moving part may
    // rest outside it and travel in.
    Brush brush = context.brush.inside(light).shifted(context.origin);
    brush.crop = brush.crop.grown(kFarthestTravel);
    for (const Element& child : light.children) {
      for (const Piece& piece : brush.piecesOf(child)) {
        for (Layer* layer : unlitLayers_) {
          if (layer->box.moved(layer->origin).overlaps(piece.bounds)) layer->light.push_back(piece);
        }
      }
    }
  }

  void addPart(Draft& draft, const Element& element, const Context& outer) {
    Context inner = outer;
    inner.brush = outer.brush.inside(element);
    const Point exact = inner.brush.toClip(pivotOf(element));
    // On a whole pixel, so that a part at rest is never resampled.
    const Point origin{std::round(exact.x * kPixelsPerUnit) / kPixelsPerUnit,
                       std::round(exact.y * kPixelsPerUnit) / kPixelsPerUnit};
    auto keys = keysOf(element, outer.timeline);
    // Carried over while toClip still leads to the outer clip. From here on, a key's matrix takes
    // the part's own clip to the outer one, which cropFor and the reach below rely on.
    for (auto& key : keys) key = placed(key, inner.brush.toClip, origin);

    inner.brush = inner.brush.shifted(exact * -1);
    inner.origin = outer.origin + origin;
    inner.timeline = outer.timeline.inside(element);
    // Faces are shared between cells and travel between them, so they are neither lit nor cropped.
    inner.lit = outer.lit && !element.has("faces") && !element.has("unlit");
    inner.brush.crop = element.has("faces") ? kEverywhere : cropFor(keys, outer.brush.crop, origin);

    Draft::Child child{.placement = placementOf(element, outer.timeline, origin, keys)};
    // If the part is dropped below, its layers are freed with it. Cutting the list back to this
    // length removes the pointers to them.
    const size_t layersBefore = unlitLayers_.size();
    const Rect covered = element.tag == "field" || element.tag == "veil"
                             ? describeBox(element, inner.brush.toClip, child.placement)
                             : describeClip(element, inner, child);
    child.reach = covered.moved(origin);
    for (size_t i = 0; i < keys.size(); ++i) {
      const double before = keys[i > 0 ? i - 1 : 0].frame;
      // Halfway frames are tried too, since a turning part can bulge beyond where it stands at its
      // keys. Keys at 1 and 11 give frames 1, 6 and 11.
      for (const double frame : {(before + keys[i].frame) / 2, keys[i].frame}) {
        child.reach = child.reach.united(stage::poseAt(keys, frame).matrix()(covered));
      }
    }
    const bool forCodeToFill = element.tag == "g" && element.children.empty();
    // A named part is kept even where it cannot be seen, unless it is scenery with something drawn
    // in it. Other parts stay if they can reach the crop or hold a live part at some depth.
    const bool wanted = element.has("name") && (!element.has("scenery") || forCodeToFill);
    if (wanted || child.reach.overlaps(outer.brush.crop) ||
        (child.draft && holdsLive(*child.draft))) {
      draft.children.push_back(std::move(child));
    } else {
      unlitLayers_.resize(layersBefore);
    }
  }

  static bool holdsLive(const Draft& draft) {
    return std::ranges::any_of(draft.children, [](const Draft::Child& child) {
      return (child.placement.contains("name") && !child.placement.contains("scenery")) ||
             (child.draft && holdsLive(*child.draft));
    });
  }

  // The part of a moving element, in its own clip, that can come into the crop.
  static Rect cropFor(const std::vector<stage::Keyframe>& keys, const Rect& crop, Point origin) {
    const Rect atRest = crop.moved(origin * -1);
    Rect all = atRest;
    // Takes the crop back through each key's pose. With a crop from 0 to 100 and a key that moves
    // the part by 50, what lies from -50 to 0 is needed as well. A pose squeezed to nothing has no
    // inverse and adds nothing.
    for (const auto& key : keys) {
      if (const auto back = key.pose.matrix().inverse()) all = all.united((*back)(crop));
    }
    return all.intersected(atRest.grown(kFarthestTravel));
  }

  static Json placementOf(const Element& element, const Timeline& timeline, Point origin,
                          const std::vector<stage::Keyframe>& keys) {
    Json json = Json::object();
    if (element.has("name")) json["name"] = element.get("name");
    if (origin != Point{}) json["at"] = {origin.x, origin.y};
    if (element.has("alpha")) json["alpha"] = element.real("alpha");
    if (element.has("on")) {
      const FrameRange range = framesOf(element, timeline);
      json["on"] = {range.first, range.last};
    }
    for (const auto& [frame, pose, ease] : keys) {
      // The values have no names, so their order is the format. Positions are rounded to half
      // units: 3.3 becomes 3.5.
      json["keys"].push_back({frame, std::round(pose.position.x * 2) / 2,
                              std::round(pose.position.y * 2) / 2, pose.scaleX, pose.scaleY,
                              pose.rotation, pose.skew, pose.opacity, static_cast<int>(ease)});
    }
    for (const char* key : {"hidden", "scenery"}) {
      if (element.has(key)) json[key] = true;
    }
    for (const char* key : {"when", "language", "reward"}) {
      if (element.has(key)) json["tags"][key] = element.get(key);
    }
    return json;
  }

  // A <field> shows a text that the game sets; a <veil> is a plain colour.
  static Rect describeBox(const Element& element, const Affine& toClip, Json& placement) {
    const Rect box = toClip(boxOf(element));
    placement["box"] = toJson(box);
    placement["colour"] =
        blaming(element, [&] { return colourOf(element.get("fill", "#f4e6c4")); });
    if (element.tag == "veil") {
      placement["alpha"] = element.real("opacity", 1);
    } else {
      placement["text"] = element.text;
      // The length of a transformed unit step gives the scale even when the box is turned: with a
      // = 0 and b = 2, size 16 becomes 32.
      placement["size"] = element.real("size", 16) * std::hypot(toClip.a, toClip.b);
      placement["align"] = element.get("align", "centre");
    }
    return box;
  }

  Rect describeClip(const Element& element, const Context& inner, Draft::Child& child) {
    child.draft = std::make_unique<Draft>();
    Json& symbol = child.draft->symbol;
    const Affine& toClip = inner.brush.toClip;
    if (element.has("frames")) symbol["frames"] = static_cast<int>(element.real("frames"));
    if (element.has("loop")) symbol["loops"] = true;
    for (const std::string& label : wordsOf(element.get("labels"))) {
      const auto parts = split(label, ":");
      symbol["labels"][parts.front()] = static_cast<int>(parseReal(parts.back()).value_or(0));
    }
    if (const auto area = element.has("name") ? touchAreaOf(element) : std::nullopt) {
      symbol["area"] = toJson(toClip(area->box));
    }
    fill(*child.draft, element, inner);
    Rect covered;
    // Can be added up only once fill has run. A window then limits the result, as nothing outside
    // it shows.
    for (const Draft::Child& inside : child.draft->children) covered = covered.united(inside.reach);
    if (!element.has("window")) return covered;
    symbol["window"] = toJson(toClip(boxOf(element, "window")));
    return covered.intersected(toClip(boxOf(element, "window")));
  }

  std::vector<Layer*> unlitLayers_;  // all that a <light> further on will fall on
};

}  // namespace

Draft slice(const Element& drawing, const std::optional<Rect>& crop) {
  // The drawing becomes the one child of an outer group, and is then taken out of it.
  Element outer{.tag = "g", .children = {drawing}};
  Element& whole = outer.children.front();
  whole.attributes["name"] = "whole";
  // Only the draft of this group is returned. Its placement, which would hold the move, is left
  // behind.
  if (whole.has("transform")) whole.fail("the outermost group cannot be moved; move one inside it");
  Draft draft;
  Slicer().fill(draft, outer, {.brush = {.crop = crop.value_or(kEverywhere)}});
  return std::move(*draft.children.front().draft);
}

std::optional<TouchArea> touchAreaOf(const Element& element) {
  if (element.tag == "hit") return TouchArea{&element, boxOf(element)};
  for (const Element& child : element.children) {
    // A named child has a touch area of its own, so its hits do not count for the parent. On the
    // way back up, each level's transform carries the box into the units of the level above.
    if (child.has("name")) continue;
    if (auto area = touchAreaOf(child)) return TouchArea{area->hit, transformOf(child)(area->box)};
  }
  return std::nullopt;
}

}  // namespace latchkey::pack
