#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "runtime/kit/member_rules.h"
#include "tools/pack/element.h"

namespace latchkey::pack {

// The part of the page that a view fills; the inventory has the rest.
inline constexpr Rect kPlayArea{0, 0, 724, 480};
inline constexpr double kSmallestTarget = 44;

using Members = std::map<std::string, runtime::MemberRules, std::less<>>;

// A level's drawings of rooms and close-ups. A zoom view has no drawing of its own: it is a group
// in a room, and shows that room with the group's origin at the centre and at the group's scale.
class Rooms {
 public:
  Rooms(std::vector<Element> drawings, const Members& members);

  struct Place {
    const Element* drawing = nullptr;  // the room or close-up that it is in
    const Element* group = nullptr;
    Affine camera;
    std::string back;  // the view round a zoom view
  };
  const std::map<std::string, Place>& views() const { return views_; }

  // What one view shows, in the page's units: its hotspots made, its rewards timed, and all that is
  // played in other views marked as scenery.
  Element framed(const std::string& label) const;

  struct Home {
    std::string view;
    std::vector<std::string> members;  // that it lies in
  };
  // Where the player can get at a named element.
  std::optional<Home> homeOf(const std::string& name) const;
  bool showsClueTo(const std::string& member) const { return clues_.contains(member); }

  struct Clue {
    std::string view;   // the nearest view round it
    bool near = false;  // drawn in that view alone
    Where where;
  };
  std::vector<Clue> cluesTo(const std::string& member) const;
  // Whether something in the view is drawn only while the flag is not set: the cover that keeps its
  // clue from being read before the view is looked at.
  bool covers(const std::string& view, const std::string& flag) const;

 private:
  struct Walk {
    std::string label;  // of the view being framed
    std::string owner;  // the nearest view round the element
    Affine toPage;
    bool inMember = false;
  };

  void survey(const Element& element, Place place, Home home, bool near);
  void frameChildren(const Element& from, const Walk& walk, Element& into) const;
  std::optional<Element> frame(const Element& element, Walk walk) const;

  std::vector<Element> drawings_;
  const Members& members_;
  std::map<std::string, Place> views_;
  std::map<std::string, Home> homes_;
  std::multimap<std::string, Clue> clues_;
  std::set<std::pair<std::string, std::string>> covers_;  // view, flag
};

}  // namespace latchkey::pack
