/*
 * Turns one manifest entry into the rules that a member plays by. The phases are read in playing
 * order: the cover, the slots, the entries of "before", and last the entry's own phase. Each is
 * handed to the reader found under its kind, which adds parts, items and timing. What concerns the
 * whole member is read after that, because the name, the end frame and the end actions depend on
 * the finished phases. A rule that does not hold is reported through the field it belongs to.
 */
#include "runtime/kit/member_rules.h"

#include <algorithm>

#include "runtime/inventory.h"
#include "runtime/package.h"
#include "runtime/puzzle_kinds.h"

namespace latchkey::runtime {
namespace {

constexpr int kLongestOpening = 20'000;  // milliseconds

class MemberReader {
 public:
  explicit MemberReader(const PuzzleKinds& kinds) : kinds_(kinds) {}

  MemberRules read(const Field& field) {
    if (const Field cover = field["cover"]; cover.present()) {
      // A cover is an openable that is shut again on every visit.
      Phase& phase = startPhase("Openable");
      // The flag goes into `sets` alone. With `flags` left empty the phase never counts as done,
      // and that is what shuts the cover again.
      phase.sets = {readFlag(cover)};
      readKind(field["(no keys)"], phase);
    }
    if (const Field slots = field["slots"]; slots.present()) {
      readPhase(slots, "SlotReceiver");
      slots.rejectUnread();
    }
    for (const Field& earlier : field["before"].items(8)) {
      readPhase(earlier, earlier["kind"].name());
      earlier.rejectUnread();
    }
    readPhase(field, field["kind"].name());

    const Phase& last = member_.phases.back();
    member_.where = field.path();
    member_.name = field["name"].present() ? field["name"].name() : nameAfterFlag(field);
    // Without "frames" the member ends on the first frame that its last phase plays: one that
    // rests on 5 and plays from 6 ends on 6.
    member_.lastFrame = field["frames"].integerOr(last.playsFrom, last.frame, kMostFrames);
    member_.lasts = std::chrono::milliseconds(field["lasts"].integerOr(0, 0, kLongestOpening));
    member_.rewinds = field["rewinds"].isTrue();
    field.require(!member_.rewinds || last.flags.empty(), "cannot rewind once its flag is set");
    for (const auto& [key, actions] : field["at"].entries(8)) {
      // A key that is not a number becomes 0, so the range test refuses it just as it refuses
      // frame 1, on which the member starts.
      const int frame = parseNumber(key).value_or(0);
      actions.require(frame > 1 && frame <= member_.lastFrame, "is not a frame that is played");
      member_.onFrames[frame] = readActions(actions);
    }
    member_.ended = readActions(field["ended"]);
    // Added behind the actions of "ended", so those come first in the list. Only the last phase
    // counts here: an `endsLevel` on an earlier one has no effect.
    if (field["exit"].isTrue() || last.endsLevel) member_.ended.push_back({Action::Deed::endLevel});
    field.rejectUnread();
    // The result is moved out, so a reader serves for one member only.
    return std::move(member_);
  }

 private:
  // A phase rests on the frame that the one before it plays from: the first rests on 1 and plays
  // from 2, the next rests on 2 and plays from 3. The reference holds only until the next phase is
  // added, which may move the vector's contents.
  Phase& startPhase(const std::string& kind) {
    const int frame = member_.phases.empty() ? 1 : member_.phases.back().playsFrom;
    return member_.phases.emplace_back(Phase{.kind = kind, .frame = frame, .playsFrom = frame + 1});
  }

  void readPhase(const Field& field, const std::string& kind) {
    Phase& phase = startPhase(kind);
    // The default is also the least value, so a phase can rest later than the chain puts it, but
    // never earlier.
    phase.frame = field["frame"].integerOr(phase.frame, phase.frame, kMostFrames);
    phase.playsFrom = phase.frame + 1;
    phase.flags = readFlags(field["flag"]);
    phase.sets = field["sets"].present() ? readFlags(field["sets"]) : phase.flags;
    phase.needs = readCondition(field["needs"]);
    for (const int item : field["removes"].integers(1, itemcount)) {
      phase.solved.push_back({.deed = Action::Deed::removeStack, .item = item});
    }
    for (Action& action : readActions(field["solved"])) phase.solved.push_back(std::move(action));
    phase.leadsTo = field["leadsTo"].textOr("");
    // Text is a condition for the skip, and a plain true gives an empty condition. Otherwise the
    // optional stays unset and no skip is offered.
    if (const Field skip = field["skip"]; skip.isText()) {
      phase.skip = readCondition(skip);
    } else if (skip.isTrue()) {
      phase.skip.emplace();
    }
    // The kind comes after the shared keys, because its reader may count `flags` or replace
    // `playsFrom`. It comes before "delay", so that the kind's own delay is the fallback there.
    readKind(field, phase);
    phase.delay = readDelay(field["delay"], phase.delay);
    field.require(!phase.skip || !phase.sets.empty(), "a skip must set a flag");
    field.require(phase.playsFrom <= kMostFrames, "has too many frames");
  }

  void readKind(const Field& field, Phase& phase) const {
    const PuzzleKinds::Reader* reader = kinds_.find(phase.kind);
    if (!reader) field.fail("there is no kind " + phase.kind);
    (*reader)(field, phase);
  }

  // Takes the first family in the list below that occurs in any phase, and from it the least flag,
  // so the order of the phases does not matter. A member with flags of `open` and `puzzlesolved`
  // is named after the latter.
  std::string nameAfterFlag(const Field& field) const {
    std::vector<Flag> flags;
    for (const Phase& phase : member_.phases) {
      const auto& own = phase.sets.empty() ? phase.flags : phase.sets;
      flags.insert(flags.end(), own.begin(), own.end());
    }
    for (const Family family :
         {Family::puzzlesolved, Family::obj_hit, Family::open, Family::obj_taken}) {
      std::vector<Flag> ofFamily;
      std::ranges::copy_if(flags, std::back_inserter(ofFamily),
                           [family](Flag flag) { return flag.family == family; });
      if (!ofFamily.empty()) return std::ranges::min(ofFamily).name();
    }
    field.fail("needs a name");
  }

  const PuzzleKinds& kinds_;
  MemberRules member_;
};

}  // namespace

void Phase::addParts(std::string_view prefix, size_t count, int frames, Part::Use use) {
  for (int k = 1; k <= static_cast<int>(count); ++k)
    parts.push_back({numbered(prefix, k), frames, use});
}

MemberRules readMember(const Field& field, const PuzzleKinds& kinds) {
  return MemberReader(kinds).read(field);
}

}  // namespace latchkey::runtime
