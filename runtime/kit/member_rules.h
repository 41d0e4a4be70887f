#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/action.h"

namespace latchkey::runtime {

class Puzzle;
class PuzzleKinds;
struct PuzzleSite;

// A child that a phase needs in its member's drawing.
struct Part {
  // A part that things are dropped on takes them by its bounds, so no two of one phase may overlap.
  enum class Use { shown, touched, droppedOn };

  std::string name;
  int frames = 1;  // at least
  Use use = Use::shown;
};

// One thing that the player does to a member while it rests on one frame: lift its cover, fill its
// slots, solve its puzzle. When that is done the member plays on to its next phase, or to its end.
struct Phase {
  std::string kind;
  int frame = 1;
  int playsFrom = 2;
  std::vector<Flag> flags;  // all set: it is done, on this and every later visit; none: never
  std::vector<Flag> sets;   // what doing it sets: the same flags, unless the rules say otherwise
  Condition needs;
  std::vector<Action> solved;
  stage::Duration delay{};        // from the solving move to the opening
  std::string leadsTo;            // a view to go to in place of an opening
  std::optional<Condition> skip;  // when a skip is on sale

  // Told by the kind.
  std::vector<Part> parts;
  std::vector<int> itemsTaken;  // by dropping them on it
  std::vector<int> itemsGiven;
  bool needsClue = false;
  bool keepsLayout = false;
  bool replays = false;  // found done, it plays its opening again
  bool endsLevel = false;
  std::function<std::unique_ptr<Puzzle>(const PuzzleSite&)> make;

  // Parts `prefix`1 to `prefix``count`.
  void addParts(std::string_view prefix, size_t count, int frames, Part::Use use);
};

// One placed puzzle or prop: a clip with a chain of phases, and an end frame.
struct MemberRules {
  std::string name;
  std::string view;
  std::string where;  // in the manifest
  std::vector<Phase> phases;
  int lastFrame = 2;
  stage::Duration lasts{};  // the least time that its opening is seen to take
  bool rewinds = false;     // from its end frame it goes back to its first phase
  std::map<int, std::vector<Action>> onFrames;  // when the frame is played through
  std::vector<Action> ended;                    // on the end frame, however it was reached
};

MemberRules readMember(const Field& field, const PuzzleKinds& kinds);

}  // namespace latchkey::runtime
