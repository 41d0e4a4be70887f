/*
 * Surveys a level's rooms and close-ups once and then builds the element tree of any one view from
 * them. The constructor's walk records views, homes, clues and covers; framed() copies a drawing
 * for one label, leaves out what is not seen there, makes hotspots and marks what belongs to other
 * views as scenery. Places point into drawings_, which must not change after construction, and
 * members_ is a reference, so the caller's table must outlive this object.
 */
#include "tools/pack/rooms.h"

#include <algorithm>

#include "tools/pack/extent.h"
#include "tools/pack/slicer.h"
#include "tools/pack/words.h"

namespace latchkey::pack {
namespace {

bool opensZoom(const Element& element) {
  return element.tag == "g" && element.get("name").starts_with("zoom");
}

// seen="near" is only in the zoom view round the element, "far" is everywhere else; or it lists
// views.
bool isSeen(const Element& element, const std::string& label, const std::string& owner) {
  // For something seen="near" in the group zoomA, owner is zoomA: framing zoomA matches "near",
  // while framing the room round it asks for "far" and leaves it out. A label in the list matches
  // whoever the owner is.
  return !element.has("seen") ||
         std::ranges::any_of(wordsOf(element.get("seen")), [&](const std::string& word) {
           return word == label || word == (owner == label ? "near" : "far");
         });
}

// Whether some part of it is kept for its zoom view: a clue whose figures are near and whose frame
// is seen from the room.
bool drawsNear(const Element& element) {
  return element.get("seen") == "near" || std::ranges::any_of(element.children, drawsNear);
}

void removeAreas(Element& group) {
  std::erase_if(group.children,
                [](const Element& child) { return child.tag == "hit" && !child.has("name"); });
  // Named children are passed over with all they hold, so their own touch areas survive.
  for (Element& child : group.children) {
    if (!child.has("name")) removeAreas(child);
  }
}

// The element's own <hit>, or else one round its shapes that is large enough for a finger.
Element areaFor(const Element& element, const Affine& toPage) {
  Element hit{.tag = "hit", .where = element.where};
  Rect box = extentOf(element, {}, Effects::ignored);
  if (const auto drawn = touchAreaOf(element)) {
    hit = *drawn->hit;
    // The box is written anew below from the measured one, so the hit's own transform must not
    // stay on it.
    hit.take("transform");
    box = drawn->box;
  } else if (box.empty()) {
    element.fail("there is nothing here to touch");
  } else {
    const double least = kSmallestTarget + 0.1;
    // The smallest size applies on the page, so it is divided by the element's scale there. At
    // half scale the 44.1 becomes 88.2 of the element's units; a smaller box grows to that about
    // its centre.
    const Point half = Point{std::max(box.width, least / std::hypot(toPage.a, toPage.b)),
                             std::max(box.height, least / std::hypot(toPage.c, toPage.d))} *
                       0.5;
    box = Rect::between(box.centre() - half, box.centre() + half);
  }
  hit.attributes["box"] = formatReal(box.x) + " " + formatReal(box.y) + " " +
                          formatReal(box.width) + " " + formatReal(box.height);
  return hit;
}

}  // namespace

Rooms::Rooms(std::vector<Element> drawings, const Members& members)
    : drawings_(std::move(drawings)), members_(members) {
  for (const Element& drawing : drawings_) {
    const std::string label = drawing.get("name");
    const bool closeUp = label.starts_with("iner");
    if (!closeUp && !label.starts_with("main")) {
      drawing.fail("a top-level drawing is a room, a close-up or a hint page");
    }
    // A room keeps its own coordinates; a close-up's origin is put at the centre of the play area,
    // (362, 240).
    const Place place{&drawing, &drawing,
                      Affine::translation(closeUp ? kPlayArea.centre() : Point{})};
    if (!views_.emplace(label, place).second) drawing.fail(label + " is drawn twice");
    for (const Element& child : drawing.children) survey(child, {&drawing}, {label}, false);
  }
}

// On the way down, `place.camera` is the transform from the element to its room.
void Rooms::survey(const Element& element, Place place, Home home, bool near) {
  // Place, home and near are copies, so changes made here reach the element's descendants but not
  // its siblings.
  place.camera = place.camera * transformOf(element);
  const std::string name = element.get("name");
  near = near || element.get("seen") == "near";
  for (const std::string& term : wordsOf(element.get("when"))) {
    // when="!flag" draws something while the flag is not set, which makes it a cover in this view.
    if (term.starts_with("!")) covers_.emplace(home.view, term.substr(1));
  }
  for (const std::string& member : wordsOf(element.get("clue"))) {
    if (!members_.contains(member))
      element.fail("this is a clue to nothing: there is no " + member);
    clues_.emplace(member, Clue{home.view, near || drawsNear(element), element.where});
  }
  // This comes before home is changed below, so a member is not listed as lying in itself and a
  // zoom group's home is the view round it. If a name occurs again, the first home stands.
  if (!name.empty()) homes_.emplace(name, home);
  if (members_.contains(name)) home.members.push_back(name);
  if (opensZoom(element)) {
    // Undoing the group's transform brings its origin to the centre at its own scale. A group
    // moved to (100, 50) at scale .5 shows that point at (362, 240) and the room twice as large. A
    // transform without an inverse counts as the identity.
    const Affine camera =
        Affine::translation(kPlayArea.centre()) * place.camera.inverse().value_or(Affine{});
    if (!views_.emplace(name, Place{place.drawing, &element, camera, home.view}).second) {
      element.fail(name + " is drawn twice");
    }
    // Within the group a new view begins, so the members round it and an outer "near" no longer
    // apply.
    home = {name};
    near = false;
  }
  for (const Element& child : element.children) survey(child, place, home, near);
}

std::vector<Rooms::Clue> Rooms::cluesTo(const std::string& member) const {
  const auto [first, last] = clues_.equal_range(member);
  std::vector<Clue> found;
  for (auto clue = first; clue != last; ++clue) found.push_back(clue->second);
  return found;
}

bool Rooms::covers(const std::string& view, const std::string& flag) const {
  return covers_.contains({view, flag});
}

std::optional<Rooms::Home> Rooms::homeOf(const std::string& name) const {
  const auto found = homes_.find(name);
  return found == homes_.end() ? std::nullopt : std::optional(found->second);
}

Element Rooms::framed(const std::string& label) const {
  const Place& place = views_.at(label);
  // For a zoom view this is the whole room round it: the owner starts as the room's name, differs
  // from the label, and so the room's named elements become scenery. The camera replaces the
  // drawing's own transform. An unknown label throws from at().
  Element seen{"g", place.drawing->attributes, {}, {}, place.drawing->where};
  const std::string owner = seen.take("name");
  seen.attributes["transform"] = toSvg(place.camera);
  frameChildren(*place.drawing, {label, owner, place.camera}, seen);
  return {.tag = "g", .children = {std::move(seen)}, .where = place.group->where};
}

void Rooms::frameChildren(const Element& from, const Walk& walk, Element& into) const {
  for (const Element& child : from.children) {
    if (auto made = frame(child, walk)) into.children.push_back(std::move(*made));
  }
}

std::optional<Element> Rooms::frame(const Element& element, Walk walk) const {
  if (!isSeen(element, walk.label, walk.owner)) return std::nullopt;
  Element made{element.tag, element.attributes, {}, element.text, element.where};
  made.take("seen");
  walk.toPage = walk.toPage * transformOf(element);
  const std::string name = element.get("name");
  const bool live = walk.owner == walk.label;

  // The group loses its name, and its children are framed with the group as their owner. The
  // hotspot is measured while the group's own <hit> is still there, then unnamed areas are
  // removed, and the hotspot is added last so that it survives. It is made just in the view
  // directly round the group.
  if (opensZoom(element)) {
    made.take("name");
    frameChildren(element, {walk.label, name, walk.toPage}, made);
    std::optional<Element> hotspot;
    if (live) hotspot = areaFor(made, walk.toPage);
    removeAreas(made);
    if (hotspot) made.children.emplace_back(*hotspot).attributes["name"] = name;
    return made;
  }

  const bool way = name.starts_with("main") || name.starts_with("zoom");
  const bool object = name.starts_with("object");
  if (way && !live) return std::nullopt;
  if (!name.empty() && !live) made.attributes["scenery"] = "yes";
  // What lies in a member waits for the member's frames: ways for the end, objects for the stretch
  // from 0%. Neither emplace nor insert replaces an "on" that the drawing gives.
  if (walk.inMember && way) made.attributes.emplace("on", "end");
  if (walk.inMember && object) made.attributes.insert({{"on", "0%-"}, {"reward", "yes"}});
  // An element with frames of its own takes its contents out of the member's timing, unless it is
  // itself a member, which starts it again below.
  if (element.has("frames")) walk.inMember = false;
  if (const auto member = members_.find(name); member != members_.end()) {
    made.attributes["frames"] = std::to_string(member->second.lastFrame);
    // The frame before the last phase starts to play: 40 if that phase plays from 41.
    made.attributes["opening"] = std::to_string(member->second.phases.back().playsFrom - 1);
    walk.inMember = true;
  }
  frameChildren(element, walk, made);
  // Checked after the children are framed, so that a touch area among them is found and no second
  // one is made.
  if ((way || object) && !touchAreaOf(made)) made.children.push_back(areaFor(made, walk.toPage));
  return made;
}

}  // namespace latchkey::pack
