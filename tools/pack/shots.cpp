/*
 * Replaces the <shot> elements of a drawing with still pictures. takeShots walks the tree and
 * hands each shot to take, which gets a framed view, has Still freeze it at the frames that `set`
 * asks for, adds rings, then scales and clips it. Still notes where named parts lie as it goes, so
 * rings can be placed only after the freezing. Those places, the rings and the crop share the
 * view's own units.
 */
#include "tools/pack/shots.h"

#include "runtime/data.h"
#include "tools/pack/extent.h"
#include "tools/pack/slicer.h"
#include "tools/pack/timing.h"
#include "tools/pack/words.h"

namespace latchkey::pack {
namespace {

// Freezes a framed view into plain shapes.
class Still {
 public:
  struct Moment {
    Timeline timeline;
    double frame = 1;
    std::string path;    // of the enclosing timeline
    bool ended = false;  // it was asked for at its end, so its slots are filled too
    Affine toPage;
  };

  Still(const Element& shot, Resources& resources) : resources_(resources) {
    for (const std::string& word : wordsOf(shot.get("set"))) {
      const auto parts = split(word, "=");
      // "drawer=3" stops that part at frame 3, and a bare "drawer" takes it to its end. A later
      // word for the same part replaces an earlier one.
      frames_[parts.front()] = parts.size() > 1 ? realsOf(parts[1], 1, 1)[0] : kAtEnd;
    }
    const auto flags = runtime::Condition::parse(shot.get("flags"));
    if (!flags) shot.fail(shot.get("flags") + " are not flags");
    data_.flags.insert(flags->set.begin(), flags->set.end());
  }

  void freezeChildren(Element& group, const Moment& moment) {
    std::vector<Element> kept;
    for (Element& child : group.children) {
      if (freeze(child, moment)) kept.push_back(std::move(child));
    }
    group.children = std::move(kept);
  }

  // Of the named parts that the player could touch.
  const std::map<std::string, Rect>& places() const { return places_; }

 private:
  static constexpr double kAtEnd = -1;

  bool freeze(Element& element, Moment moment) {
    const FrameRange range = framesOf(element, moment.timeline);
    const auto when = runtime::Condition::parse(element.get("when")).value_or(runtime::Condition{});
    // With a first frame of 5, the element is there at 4.5 but not yet at 4.
    if (moment.frame <= range.first - 1 || moment.frame > range.last || !data_.holds(when) ||
        element.has("hidden")) {
      return false;
    }
    // The order matters from here on. The pose is appended to the transform, so it must be in
    // place before transformOf reads it. Stage attributes are read before they are erased, and the
    // touch area is found before freezeChildren drops the <hit> elements. The pose follows the
    // timeline round the element, so enterTimeline comes after it.
    pose(element, moment);
    moment.toPage = moment.toPage * transformOf(element);
    const std::string name = element.get("name");
    if (!name.empty() && !element.has("scenery")) {
      const auto area = touchAreaOf(element);
      places_[name] = moment.toPage(area ? area->box : extentOf(element, {}, Effects::ignored));
    }
    if (element.has("frames")) enterTimeline(element, moment);
    if (element.has("window")) clipTo(element, toSvgPath(boxOf(element, "window")), resources_);
    std::erase_if(element.attributes,
                  [](const auto& entry) { return isStageAttribute(entry.first); });
    if (element.tag == "light") element.tag = "g";
    freezeChildren(element, moment);
    return element.tag != "hit";
  }

  static void pose(Element& element, const Moment& moment) {
    const auto keys = keysOf(element, moment.timeline);
    const stage::Pose now = keys.empty() ? stage::Pose{.opacity = element.real("alpha", 1)}
                                         : stage::poseAt(keys, moment.frame);
    if (now == stage::Pose{}) return;
    const Point pivot = pivotOf(element);
    // Appended, so that the pose acts within the element's own transform. The pivot stays put:
    // with a pivot at x = 10 and a scale of 2, 10 stays 10 and 12 becomes 14.
    element.attributes["transform"] +=
        toSvg(Affine::translation(pivot) * now.matrix() * Affine::translation(pivot * -1));
    if (now.opacity < 1) element.attributes["opacity"] = formatReal(now.opacity);
  }

  void enterTimeline(const Element& element, Moment& moment) const {
    const std::string name = element.get("name");
    // A path holds only the nearest timeline's name, as in "desk/drawer"; a part with an opening
    // also answers to its bare name. A part that is not asked for follows the timeline round it to
    // the end, unless it has faces or an opening, and otherwise stays at `rest`.
    auto asked = frames_.find(moment.path + "/" + name);
    if (asked == frames_.end() && element.has("opening")) asked = frames_.find(name);
    const bool filled = moment.ended && !element.has("faces") && !element.has("opening");
    const double frame = asked != frames_.end() ? asked->second
                         : filled               ? kAtEnd
                                                : element.real("rest", 1);
    moment.timeline = moment.timeline.inside(element);
    moment.ended = frame == kAtEnd;
    moment.frame = moment.ended ? moment.timeline.last : frame;
    moment.path = name;
  }

  Resources& resources_;
  std::map<std::string, double> frames_;
  runtime::Data data_;
  std::map<std::string, Rect> places_;
};

void addRing(Element& picture, const Rect& round, double scale) {
  // take scales the picture afterwards, so the margin and the strokes are divided by that scale to
  // keep their size. A box of 100 by 60 at scale 0.5 gets a radius of 62 + 10 = 72, drawn as 36.
  const double radius = std::min(std::max(round.width, round.height) * 0.62, 190.0) + 5 / scale;
  for (const auto& [colour, width] : {std::pair{"#2a1708", 6.0}, {"#ffd75e", 3.2}}) {
    picture.children.push_back({.tag = "circle",
                                .attributes = {{"cx", formatReal(round.centre().x)},
                                               {"cy", formatReal(round.centre().y)},
                                               {"r", formatReal(radius)},
                                               {"fill", "none"},
                                               {"stroke", colour},
                                               {"stroke-width", formatReal(width / scale)}}});
  }
}

// find="object2" stands for the view that holds it, with a ring round it or round what it is shut
// in. That stays shut, since it is how the player will know it.
void spellOutFind(Element& shot, const Rooms& rooms) {
  auto home = rooms.homeOf(shot.get("find"));
  if (!home) shot.fail("nothing is called " + shot.get("find"));
  shot.attributes.emplace("view", home->view);
  shot.attributes.emplace("ring", home->members.empty() ? shot.get("find") : home->members.back());
  // The last member is the one that stays shut. Those before it are set to their ends, in front of
  // the shot's own words, which therefore win when Still reads them.
  if (!home->members.empty()) home->members.pop_back();
  for (const std::string& member : home->members) shot.attributes["set"].insert(0, member + " ");
}

Element take(Element shot, const Rooms& rooms, Resources& resources) {
  if (shot.has("find")) spellOutFind(shot, rooms);
  if (!rooms.views().contains(shot.get("view"))) shot.fail("there is no view " + shot.get("view"));
  Element picture = rooms.framed(shot.get("view"));
  Still still(shot, resources);
  still.freezeChildren(picture, {});

  const Rect crop = shot.has("crop") ? boxOf(shot, "crop") : kPlayArea;
  const double scale = shot.real("width", 260) / crop.width;
  for (const std::string& name : wordsOf(shot.get("ring"))) {
    if (!still.places().contains(name)) shot.fail(name + " is not in this shot");
    addRing(picture, still.places().at(name), scale);
  }
  // The crop's centre lands on the shot's origin, and the shot's own transform applies outside
  // that. At the default width of 260, a crop 520 wide is drawn at scale 0.5.
  picture.attributes["transform"] =
      shot.get("transform") +
      toSvg(Affine::scaling(scale, scale) * Affine::translation(crop.centre() * -1));
  clipTo(picture, toSvgPath(crop), resources);
  return picture;
}

}  // namespace

void takeShots(Element& drawing, const Rooms& rooms, Resources& resources) {
  for (Element& child : drawing.children) {
    if (child.tag == "shot") {
      child = blaming(child, [&] { return take(child, rooms, resources); });
    } else {
      takeShots(child, rooms, resources);
    }
  }
}

}  // namespace latchkey::pack
