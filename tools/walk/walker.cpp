/*
 * Carries out walkthrough steps on the running game. For each step, play first brings up the
 * step's view and then does its commands, all through Hands. Rooms are reached by exploring: the
 * exits seen in each room are remembered from one journey to the next and refreshed whenever the
 * walker stands there again. Zoom views are reached through the view behind them, and close-ups
 * through an item that is held.
 */
#include "tools/walk/walker.h"

#include <deque>
#include <fstream>
#include <sstream>

#include "levels/kinds.h"

namespace latchkey::walk {
namespace {

using runtime::numbered;
using runtime::ViewKind;

runtime::LevelRules rulesOf(const std::filesystem::path& assetsFolder, int number) {
  std::ostringstream bytes;
  const auto file = assetsFolder / "levels" / (numbered("level", number) + ".pack");
  // A file that cannot be opened leaves the bytes empty, and loadLevel is then given an empty
  // string.
  bytes << std::ifstream(file, std::ios::binary).rdbuf();
  auto level = runtime::loadLevel(bytes.str(), levels::allKinds());
  if (!level) throw std::runtime_error(file.string() + ": " + level.fault().text());
  return std::move(level->rules);
}

}  // namespace

Walker::Walker(drive::Driver& driver, const std::filesystem::path& assetsFolder, int level)
    : hands_(driver), number_(level), rules_(rulesOf(assetsFolder, level)) {}

void Walker::enterLevel() {
  hands_.run("settle");
  if (hands_.state()["page"] == "splash") {
    hands_.tap("continue_btn");
    hands_.tap("langpanel/nexttxt");
  }
  hands_.tap(numbered("dragger/S", number_));
  // The continue button is preferred when it can be touched; otherwise the level is started with
  // the play button.
  hands_.tap(hands_.reach("gameMc/continue_btn") ? "gameMc/continue_btn" : "gameMc/play_btn");
}

void Walker::play(const Step& step) {
  try {
    goTo(step.view);
    for (const Step::Command& command : step.commands) carryOut(command);
  } catch (const Stuck& stuck) {
    // Adds the step's place in the walkthrough to the message. Other exceptions pass through
    // unchanged.
    throw Stuck(step.where + ": " + stuck.what());
  }
}

void Walker::carryOut(const Step::Command& command) {
  const auto& [verb, words] = command;
  const auto from = [&command](long first) {
    const auto& all = command.words;
    // The limit makes a command with too few words yield an empty list instead of running past the
    // end.
    return std::vector(all.begin() + std::min(first, std::ssize(all)), all.end());
  };
  if (verb == "tap") {
    for (const std::string& element : words) hands_.tap(element);
  } else if (verb == "take") {
    for (const std::string& n : words) hands_.tap("object" + n);
  } else if (verb == "press") {
    // The first word is a shared prefix: "press key 3 1" taps key3, then key1.
    for (const std::string& n : from(1)) hands_.tap(words[0] + n);
  } else if (verb == "dial") {
    int k = 0;
    for (const std::string& face : from(1)) {
      ++k;
      if (face == "1") continue;  // the lock may be open already
      const Point dial = hands_.pointOn(numbered(words[0], k));
      // A dial is taken to start at 1 and to move on by one with each tap, so face 4 needs three
      // taps.
      for (int shown = 1; shown < std::stoi(face); ++shown) hands_.tap(dial);
    }
  } else if (verb == "use") {
    for (const std::string& target : from(1)) use(std::stoi(words[0]), target);
  } else if (verb == "drag") {
    // Further words are endings for both names: "drag a b 1 2" drags a1 to b1, then a2 to b2. With
    // two words the names are used as they are.
    for (const std::string& n : words.size() > 2 ? from(2) : std::vector<std::string>{""}) {
      hands_.drag(hands_.pointOn(words.at(0) + n), hands_.centreOf(words.at(1) + n));
    }
  } else if (verb == "push") {
    const Point at = hands_.pointOn(words.at(0));
    hands_.drag(at, at + Point{std::stod(words.at(1)), std::stod(words.at(2))});
  } else if (verb == "expect") {
    for (const std::string& flag : words) {
      if (!hands_.isSet(flag)) throw Stuck(flag + " is not set");
    }
  } else {
    throw std::runtime_error("a walkthrough cannot " + verb);
  }
}

void Walker::goTo(const std::string& label) {
  const runtime::View* view = rules_.view(label);
  if (!view) throw std::runtime_error("there is no view " + label);
  if (hands_.label() == label) return;
  if (view->kind == ViewKind::room) return goToRoom(label);
  if (view->kind == ViewKind::zoom) {
    // Goes back as far as a room or the view already shown, then opens each zoom on the way
    // forward again.
    goTo(view->backstr);
    return hands_.tap(label);
  }
  if (hands_.label().starts_with("iner")) stepBack();
  // Items are numbered from 1 without gaps, as the first missing number ends the search. The count
  // is checked first because slotOf throws for an item that is not held.
  for (int item = 1; rules_.hasItem(item); ++item) {
    if (rules_.item(item).closeUp == label && heldCount(item) > 0) return hands_.tap(slotOf(item));
  }
  throw Stuck("no item that is held opens " + label);
}

void Walker::stepBack() {
  hands_.tap(hands_.label().starts_with("iner") ? "closeBtn1" : "backbtn");
}

void Walker::goToRoom(const std::string& room) {
  while (!hands_.label().starts_with("main")) stepBack();
  std::set<std::string> visited;
  for (std::string here = hands_.label(); here != room; here = hands_.label()) {
    visited.insert(here);
    // Forgets the exits seen earlier, since one may have closed in the meantime.
    ways_[here].clear();
    for (const auto& [label, view] : rules_.views) {
      if (view.kind == ViewKind::room && hands_.reach(label)) ways_[here].insert(label);
    }
    hands_.tap(nextRoomTowards(room, visited));
  }
}

// Towards the room if a way is known, and else towards one that may have a new way.
std::string Walker::nextRoomTowards(const std::string& room, const std::set<std::string>& visited) {
  const std::string here = hands_.label();
  // For each room found, the first room to enter on the way there. With exits 1 to 2 and 2 to 3,
  // room 3 is stored with 2. The entry for the present room stops the search from coming back to
  // it.
  std::map<std::string, std::string> firstWay{{here, ""}};
  std::string exploring;
  for (std::deque queue{here}; !queue.empty(); queue.pop_front()) {
    for (const std::string& next : ways_[queue.front()]) {
      std::string way = queue.front() == here ? next : firstWay[queue.front()];
      // The search spreads breadth first, so the first way found to a room has the fewest steps
      // and is kept.
      if (!firstWay.emplace(next, way).second) continue;
      if (next == room) return way;
      // Remembers only the nearest room not yet visited on this journey; it is used when the whole
      // search fails to find the target.
      if (exploring.empty() && !visited.contains(next)) exploring = way;
      queue.push_back(next);
    }
  }
  if (exploring.empty()) throw Stuck("no way leads from " + here + " to " + room);
  return exploring;
}

int Walker::heldCount(int item) {
  for (const auto& stack : hands_.state()["inventory"]) {
    if (stack["item"] == item) return stack["count"];
  }
  return 0;
}

Point Walker::slotOf(int item) {
  std::string slot;
  for (const auto& stack : hands_.state()["inventory"]) {
    if (stack["item"] == item) slot = numbered("pos", stack["slot"]);
  }
  if (slot.empty()) throw Stuck(numbered("nothing of item ", item) + " is held");
  while (!hands_.reach(slot) && !hands_.reach("pos1")) hands_.tap("upbtn");
  // Starts from the slot itself or the top of the list and pages down at most five times. If the
  // slot is still out of reach, pointOn throws Stuck.
  for (int page = 1; page < 6 && !hands_.reach(slot); ++page) hands_.tap("downbtn");
  return hands_.pointOn(slot);
}

void Walker::use(int item, const std::string& target) {
  // Found first, because slotOf may scroll the inventory; the target's centre is then read from
  // the state after that.
  const Point slot = slotOf(item);
  hands_.drag(slot, hands_.centreOf(target));
}

}  // namespace latchkey::walk
