/*
 * Translates between flags and their spelled names, and reads conditions made of such names. One
 * table gives each family its prefix, suffix and count, and both directions use it. Conditions
 * come either from one string split at spaces or from a manifest field with one term per item;
 * both ways end in addTerm(), which expands runs and sorts the flags into set and unset.
 */
#include "runtime/flag.h"

#include <array>

namespace latchkey::runtime {
namespace {

struct Spelling {
  Family family;
  std::string_view prefix;
  std::string_view suffix;
  int count;  // 0 where the record's size decides
};

// The rows must stay in the order of Family, because spellingOf() uses the enum's value as the
// index.
constexpr std::array<Spelling, 7> kFamilies{{{Family::puzzlesolved, "puzzlesolved", "", 25},
                                             {Family::obj_taken, "obj_taken", "", 65},
                                             {Family::obj_hit, "obj_hit", "", 65},
                                             {Family::clueSaw, "Clue", "_saw", 0},
                                             {Family::open, "open", "", 0},
                                             {Family::swapvar, "swapvar", "", 10},
                                             {Family::zoomhint, "zoomhint", "", 50}}};

const Spelling& spellingOf(Family family) { return kFamilies.at(static_cast<size_t>(family)); }

bool addTerm(std::string_view term, Condition& condition) {
  const bool negated = term.starts_with('!');
  if (negated) term.remove_prefix(1);
  const size_t dots = term.find("..");
  // In a run the first flag is spelled in full and the end is a bare number: "!obj_hit6..10" adds
  // five flags to `unset`, and a run of clues reads "Clue3_saw..5".
  const auto first = Flag::named(term.substr(0, dots));
  if (!first) return false;
  const int last = dots == std::string_view::npos ? first->number
                                                  : parseNumber(term.substr(dots + 2)).value_or(0);
  // An end that does not parse has become 0, so it is refused here along with backward runs. The
  // upper bound is that of a default RecordSize, not of the level at hand. Nothing has been added
  // yet, so a refused term leaves the condition as it was.
  if (last < first->number || last > RecordSize{}.countOf(first->family)) return false;
  for (int number = first->number; number <= last; ++number) {
    (negated ? condition.unset : condition.set).push_back({first->family, number});
  }
  return true;
}

}  // namespace

std::string Flag::name() const {
  return numbered(spellingOf(family).prefix, number).append(spellingOf(family).suffix);
}

std::optional<Flag> Flag::named(std::string_view name) {
  for (const Spelling& spelling : kFamilies) {
    // Passing this test also guarantees that the subtraction below cannot wrap around.
    if (!name.ends_with(spelling.suffix)) continue;
    const int number =
        numberAfter(spelling.prefix, name.substr(0, name.size() - spelling.suffix.size()))
            .value_or(0);
    // Numbers start at 1, so the 0 that stands for an unmatched name never passes.
    if (number >= 1 && number <= RecordSize{}.countOf(spelling.family)) {
      return Flag{spelling.family, number};
    }
  }
  return std::nullopt;
}

int RecordSize::countOf(Family family) const {
  if (family == Family::clueSaw) return clues;
  return family == Family::open ? opens : spellingOf(family).count;
}

// The flags come out in the order that Flag's comparison gives, by family and then by number. With
// the default sizes there are 290.
std::vector<Flag> RecordSize::allFlags() const {
  std::vector<Flag> all;
  for (const Spelling& spelling : kFamilies) {
    for (int n = 1; n <= countOf(spelling.family); ++n) all.push_back({spelling.family, n});
  }
  return all;
}

std::optional<Condition> Condition::parse(std::string_view terms) {
  Condition condition;
  while (!terms.empty()) {
    const size_t end = std::min(terms.find(' '), terms.size());
    // Leading or doubled spaces give an empty term, which is skipped. A bad term voids the whole
    // condition.
    if (end > 0 && !addTerm(terms.substr(0, end), condition)) return std::nullopt;
    // The last term has no space after it, and removing more than is left would be undefined. For
    // "open2 !open3" this takes 6 characters, then the remaining 6 and not 7.
    terms.remove_prefix(std::min(end + 1, terms.size()));
  }
  return condition;
}

// An absent field gives the empty condition, which always holds. An item is not split at spaces,
// so "open2 open3" must be written as two items.
Condition readCondition(const Field& field) {
  Condition condition;
  for (const Field& term : field.items(16)) {
    if (!addTerm(term.text(), condition)) term.fail(term.text() + " is not a flag");
  }
  return condition;
}

std::vector<Flag> readFlags(const Field& field) {
  Condition condition = readCondition(field);
  field.require(condition.unset.empty(), "cannot be negated");
  return std::move(condition.set);
}

Flag readFlag(const Field& field) {
  const auto flags = readFlags(field);
  // An absent field fails here with no flags, and a run such as "open2..3" with two.
  field.require(flags.size() == 1, "must be one flag");
  return flags.front();
}

}  // namespace latchkey::runtime
