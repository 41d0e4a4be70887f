/*
 * Joins a level's YAML rules to its drawings, and refuses a level whose puzzles could not be
 * solved fairly. The constructor reads the members out of the rules, and lendRulesTo() offers them
 * to expressions. addTo() then sorts the drawings into rooms, hint pages and a start backdrop, and
 * writes them with the rules. It also fills rooms_ and hintPages_, which check() compares with the
 * finished package, so check() must come after addTo().
 */
#include "tools/pack/level_source.h"

#include <algorithm>
#include <optional>

#include "tools/pack/functions.h"
#include "tools/pack/shots.h"
#include "tools/pack/touch_check.h"
#include "tools/pack/words.h"

namespace latchkey::pack {
namespace {

// Put in front of each place in the rules while they are read, and cut off again wherever a place
// has to be found in the YAML.
constexpr std::string_view kRulesPath = "/level";
// Centred on the origin, so a hint page is drawn from -300 to 300 across and from -160 to 160
// down.
constexpr Rect kHintPage{-300, -160, 600, 320};

// With ranges such as 3..7 written out.
Json spelledOut(const Json& value) {
  if (value.is_string()) {
    const auto ends = split(textOf(value), ".");
    // Both ends have to be numbers, so other texts that contain a dot are left as they are.
    const bool range = ends.size() == 2 && parseReal(ends[0]) && parseReal(ends[1]);
    return range ? evaluate(textOf(value), Scope()) : value;
  }
  if (!value.is_structured()) return value;
  Json made = value.is_array() ? Json::array() : Json::object();
  for (const auto& entry : value.items()) {
    const Json inner = spelledOut(entry.value());
    if (value.is_object()) {
      made[entry.key()] = inner;
    } else if (entry.value().is_string() && inner.is_array()) {
      // A range within a list is spliced into it, so [1, "3..5"] becomes [1, 3, 4, 5]. A list that
      // was nested already stays nested, because its entry is not a string.
      made.insert(made.end(), inner.begin(), inner.end());
    } else {
      made.push_back(inner);
    }
  }
  return made;
}

// Gathers from the whole tree. A thing named by "find" counts as ringed, just like the names in
// "ring".
void surveyShots(const Element& element, std::set<std::string>& views,
                 std::set<std::string>& rings) {
  if (element.tag == "shot") {
    if (element.has("view")) views.insert(element.get("view"));
    if (element.has("find")) rings.insert(element.get("find"));
    for (const std::string& name : wordsOf(element.get("ring"))) rings.insert(name);
  }
  for (const Element& child : element.children) surveyShots(child, views, rings);
}

}  // namespace

// The kinds are kept by reference and used again in check(), so they must outlive this object.
LevelSource::LevelSource(const std::filesystem::path& file, const runtime::PuzzleKinds& kinds)
    : yaml_(file), kinds_(kinds) {
  try {
    const runtime::Field level(yaml_.json(), std::string(kRulesPath));
    for (const auto& [label, view] : level["views"].entries()) {
      for (const runtime::Field& held : view["holds"].items()) {
        runtime::MemberRules member = runtime::readMember(held, kinds);
        const std::string name = member.name;
        members_.emplace(name, std::move(member));
      }
    }
  } catch (const runtime::ManifestError& error) {
    fail(error.fault());
  }
}

void LevelSource::lendRulesTo(Scope& globals) const {
  for (const auto& [name, member] : members_) {
    // What is left of the member's place is a JSON pointer into the same document that it was read
    // from.
    const Json::json_pointer path(member.where.substr(kRulesPath.size()));
    globals.set(name, spelledOut(yaml_.json().at(path)));
  }
}

void LevelSource::addTo(PackageWriter& writer, Expander& expander) {
  std::vector<Element> places;
  std::vector<Element> pages;
  std::optional<Element> start;
  // The drawings are moved out of the expander, so they cannot be read from it again afterwards.
  for (Element& drawing : expander.drawings()) {
    if (drawing.children.empty()) continue;  // it only made paints
    if (drawing.has("start")) {
      if (start) drawing.fail("the start menu has a backdrop already");
      drawing.take("start");
      start = std::move(drawing);
      continue;
    }
    (drawing.has("hint") ? pages : places).push_back(std::move(drawing));
  }
  // Nothing may use rooms_ before this line; addViews() and the shots below depend on it.
  const Rooms& rooms = rooms_.emplace(std::move(places), members_);
  Json rules = yaml_.json();
  // Works on a copy of the rules and may add a "back" to a view, so it has to run before they are
  // written as a section.
  addViews(writer, rules);
  writer.addSection("level", rules);
  addIcons(writer, expander);

  for (Element& page : pages) {
    const std::string label = page.take("hint");
    HintPage made{.where = page.where};
    // The survey reads the page while its shots are still as they were written, before takeShots()
    // works on them.
    surveyShots(page, made.views, made.rings);
    if (!hintPages_.emplace(label, std::move(made)).second) {
      page.fail(label + " has two hint pages");
    }
    takeShots(page, rooms, expander.resources());
    writer.addSymbol("hint_" + label, slice(page, kHintPage));
  }
  // The level's own backdrop for its start menu, or else its first room enlarged to fill the page.
  if (!start) {
    // No drawing can be blamed for this backdrop, so its faults point to the views in the rules.
    start = Element{.tag = "g", .where = yaml_.where("/views")};
    start->children.push_back({.tag = "shot",
                               .attributes = {{"view", "main1"},
                                              {"width", formatReal(kPage.width)},
                                              {"transform", "translate(400 240)"}},
                               .where = start->where});
  }
  takeShots(*start, rooms, expander.resources());
  writer.addSymbol("start", slice(*start, kPage));
}

void LevelSource::addViews(PackageWriter& writer, Json& rules) const {
  for (const auto& [label, place] : rooms_->views()) {
    // Has to come before the lookup below, since operator[] would quietly add the missing view to
    // the rules.
    if (!rules["views"].contains(label))
      place.group->fail(label + " is not among the level's views");
    Json& view = rules["views"][label];
    // A "back" written in the rules wins over the one that comes from the drawing.
    if (!place.back.empty() && !view.contains("back")) view["back"] = place.back;
    writer.addSymbol(label, slice(rooms_->framed(label), kPlayArea));
  }
  // The same check the other way round: each view in the rules must have been drawn.
  for (const auto& view : rules["views"].items()) {
    if (!rooms_->views().contains(view.key())) {
      throw SourceError(yaml_.where("/views/" + view.key()), view.key() + " is not drawn");
    }
  }
}

// Puts one icon in each frame: with three items the strip has three frames, and item 2 is on in
// frame 2. Only the number of items is read, so their ids are taken to run from 1 without gaps.
void LevelSource::addIcons(PackageWriter& writer, Expander& expander) const {
  const auto count = static_cast<int>(yaml_.json().value("items", Json::object()).size());
  // A level without items still gets a strip of one empty frame.
  Element strip{.tag = "g", .attributes = {{"frames", std::to_string(std::max(count, 1))}}};
  for (int id = 1; id <= count; ++id) {
    const Where where = yaml_.where(runtime::numbered("/items/", id));
    strip.children.push_back(expander.draw(runtime::numbered("item", id), where));
    strip.children.back().attributes["on"] = std::to_string(id);
  }
  writer.addSymbol("tweenMc", slice(strip, std::nullopt));
}

void LevelSource::check(const std::string& package) const {
  auto level = runtime::loadLevel(package, kinds_);
  // fail() does not return, so the level can be dereferenced from here on.
  if (!level) fail(level.fault());
  std::string report;
  checkFairness(level->rules, report);
  // Faults are collected and thrown together at the end, so that one bake reports all that these
  // checks find.
  for (const auto& [view, cause] : checkTouch(*level)) {
    report.append("\n" + rooms_->views().at(view).group->where)
        .append(": in " + view)
        .append(", " + cause);
  }
  if (!report.empty())
    throw SourceError(yaml_.where(""), "the level is not fair to play:" + report);
}

void LevelSource::checkFairness(const runtime::LevelRules& rules, std::string& report) const {
  for (const auto& [name, member] : rules.members) {
    // One phase that needs a clue is enough to require a drawing that shows it.
    if (std::ranges::any_of(member.phases, &runtime::Phase::needsClue) &&
        !rooms_->showsClueTo(name)) {
      report.append("\n" + yaml_.where(member.where.substr(kRulesPath.size())))
          .append(": nothing in the drawings says clue=\"" + name + "\"");
    }
  }
  for (const auto& [name, member] : rules.members) checkClueIsHidden(rules, name, member, report);
  for (const auto& [label, page] : hintPages_) {
    const runtime::View* view = rules.view(label);
    if (!view || !view->hint)
      report.append("\n" + page.where).append(": no hint button leads to this page");
  }
  checkHintsShowClues(rules, report);
}

// A hint that sells the code of a lock which waits for a clue to be seen also shows where that clue
// is: it rings the clue's view in the view that leads there. A still of the clue's view itself will
// do for a room, or when the hint is only on sale once the clue has been seen.
void LevelSource::checkHintsShowClues(const runtime::LevelRules& rules, std::string& report) const {
  for (const auto& [name, member] : rules.members) {
    const runtime::View* view = rules.view(member.view);
    const auto page = hintPages_.find(member.view);
    if (!view || !view->hint || page == hintPages_.end()) continue;
    for (const runtime::Phase& phase : member.phases) {
      if (!phase.needsClue) continue;
      for (const runtime::Flag clue : phase.needs.set) {
        if (clue.family != runtime::Family::clueSaw) continue;
        // True when the hint's own conditions include this clue, so that nobody can buy the hint
        // before seeing it.
        const bool seenFirst =
            std::ranges::find(view->hint->when.set, clue) != view->hint->when.set.end();
        std::vector<std::string> places;
        bool shown = false;
        for (const auto& [label, place] : rules.views) {
          if (std::ranges::find(place.sets, clue) == place.sets.end()) continue;
          places.push_back(label);
          const bool stillWillDo = seenFirst || place.kind == runtime::ViewKind::room;
          // One view that gives the clue is enough. If "desk" is not a room, the page must ring
          // "desk", and a still of it counts only when the clue was seen first.
          shown = shown || page->second.rings.contains(label) ||
                  (stillWillDo && page->second.views.contains(label));
        }
        // When no view sets the flag there is nothing to ring, and places.front() below would have
        // no element to return.
        if (places.empty() || shown) continue;
        report.append("\n" + page->second.where)
            .append(": it sells the code of " + name + " but does not show where its clue is (")
            .append(places.front() + "): ring it with <shot find=\"" + places.front() + "\"/>");
      }
    }
  }
}

// A lock that waits for its clue's view to be looked at must not be shown its answer from further
// off: the clue is drawn only in that view, or under a cover that is there until the view is seen.
void LevelSource::checkClueIsHidden(const runtime::LevelRules& rules, const std::string& name,
                                    const runtime::MemberRules& member, std::string& report) const {
  for (const Rooms::Clue& clue : rooms_->cluesTo(name)) {
    const runtime::View* view = rules.view(clue.view);
    // A clue drawn only for the near view cannot be read from further off, so it needs no cover.
    if (clue.near || !view) continue;
    for (const runtime::Flag& seen : view->sets) {
      const bool awaited = std::ranges::any_of(member.phases, [&](const runtime::Phase& phase) {
        return std::ranges::find(phase.needs.set, seen) != phase.needs.set.end();
      });
      // Only flags that a phase of this member waits for matter; others that the view sets may be
      // left uncovered.
      if (awaited && !rooms_->covers(clue.view, seen.name())) {
        report.append("\n" + clue.where)
            .append(": the clue to " + name + " can be read before " + clue.view +
                    " is looked at, which it waits for: draw it seen=\"near\", or cover it with a "
                    "part drawn when=\"!" +
                    seen.name() + "\"");
      }
    }
  }
}

// Turns a fault in the rules into one that points at the YAML: "/level/views/main1" is looked up
// as "/views/main1". A fault from anywhere else is blamed on the file as a whole and keeps its
// full text.
void LevelSource::fail(const runtime::Fault& fault) const {
  const bool inRules = fault.where.starts_with(kRulesPath);
  const std::string path = inRules ? fault.where.substr(kRulesPath.size()) : "";
  throw SourceError(yaml_.where(path), inRules ? path + ": " + fault.cause : fault.text());
}

}  // namespace latchkey::pack
