/*
 * Wraps nodes of a parsed JSON document and hands out their values only after checking type and
 * bounds. Indexing yields a child that carries its path, such as "/rules/0/set", and a refusal
 * goes through fail(), which throws with that path. Indexing a map also notes the key in a set
 * shared by copies of the Field, which rejectUnread() later compares with the keys that exist.
 * Fields only point into the document, so it must outlive them.
 */
#include "runtime/field.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <nlohmann/json.hpp>

namespace latchkey::runtime {
namespace {

constexpr size_t kLongestText = 512;
constexpr size_t kLongestName = 48;
constexpr size_t kMostIntegers = 256;

}  // namespace

Field::Field(const nlohmann::json& value, std::string path) : Field(&value, std::move(path)) {}

// A JSON null counts as absent, just like a missing key.
Field::Field(const nlohmann::json* value, std::string path)
    : value_(value && !value->is_null() ? value : nullptr), path_(std::move(path)) {
  if (isMap()) asked_ = std::make_shared<std::set<std::string, std::less<>>>();
}

Field Field::operator[](std::string_view key) const {
  std::string path = path_ + "/" + std::string(key);
  // An absent field yields absent children, so optional nested keys can be read in a chain without
  // testing each step.
  if (!present()) return {nullptr, std::move(path)};
  require(isMap(), "must be a map");
  // The key is noted even if the map lacks it; only asking matters to rejectUnread().
  asked_->emplace(key);
  const auto found = value_->find(key);
  return {found == value_->end() ? nullptr : &*found, std::move(path)};
}

bool Field::isList() const { return present() && value_->is_array(); }
bool Field::isMap() const { return present() && value_->is_object(); }
bool Field::isText() const { return present() && value_->is_string(); }

const nlohmann::json& Field::value() const {
  if (!value_) fail("is missing");
  return *value_;
}

int Field::integer(int low, int high) const {
  // The bounds are compared as doubles because a number such as 5000000000 does not fit an int and
  // must be refused before it is converted. A value written 3.0 is no integer here and fails too.
  if (!value().is_number_integer() || value().get<double>() < low || value().get<double>() > high) {
    fail("must be a whole number from " + std::to_string(low) + " to " + std::to_string(high));
  }
  return value().get<int>();
}

int Field::integerOr(int fallback, int low, int high) const {
  return present() ? integer(low, high) : fallback;
}

double Field::number(double low, double high) const {
  require(value().is_number(), "must be a number");
  const auto read = value().get<double>();
  require(read >= low && read <= high, "is out of range");
  return read;
}

bool Field::isTrue() const {
  if (!present()) return false;
  require(value().is_boolean(), "must be true or false");
  return value().get<bool>();
}

std::string Field::text() const {
  // An unquoted whole number is accepted as text, so 7 reads as "7".
  if (value().is_number_integer()) return value().dump();
  require(value().is_string(), "must be a text");
  auto read = value().get<std::string>();
  require(read.size() <= kLongestText, "is too long");
  return read;
}

std::string Field::textOr(std::string_view fallback) const {
  return present() ? text() : std::string(fallback);
}

std::string Field::name() const {
  std::string read = text();
  // The parameter is an unsigned char because isalnum is undefined for negative values, which
  // bytes beyond ASCII can have as plain char.
  const auto plain = [](unsigned char c) { return std::isalnum(c) != 0 || c == '_'; };
  require(!read.empty() && read.size() <= kLongestName && std::ranges::all_of(read, plain),
          "must be a short name of letters and digits");
  return read;
}

int Field::choice(std::initializer_list<std::string_view> words) const {
  // Absence gives index 0, so the first word acts as the default.
  if (!present()) return 0;
  const auto* found = std::ranges::find(words, text());
  if (found != words.end()) return static_cast<int>(found - words.begin());
  std::string cause = "must be one of:";
  for (const std::string_view word : words) cause.append(" ").append(word);
  fail(cause);
}

std::vector<Field> Field::items(size_t most) const {
  if (!present()) return {};
  // The copy shares the set of asked keys, so reading a lone map through the list still counts for
  // the original.
  if (!isList()) return {*this};
  require(value().size() <= most, "is too long a list");
  std::vector<Field> all;
  for (const auto& item : value()) all.emplace_back(item, path_ + "/" + std::to_string(all.size()));
  return all;
}

std::vector<int> Field::integers(int low, int high) const {
  std::vector<int> all;
  for (const Field& item : items()) {
    if (!item.value().is_string()) {
      all.push_back(item.integer(low, high));
      continue;
    }
    const std::string range = item.text();
    const auto dots = range.find("..");
    item.require(dots != std::string::npos, "must be a number or a range such as 3..7");
    // A bound that does not parse becomes low - 1, which the next check is sure to refuse.
    // parseNumber() takes no sign, so a range cannot have negative bounds.
    const int first = parseNumber(range.substr(0, dots)).value_or(low - 1);
    const int last = parseNumber(range.substr(dots + 2)).value_or(low - 1);
    item.require(low <= first && first <= last && last <= high, "is not a range within bounds");
    // Checked before the loop, so a huge range is never expanded. last - first is one less than
    // the count: with 250 numbers gathered, "1..6" gives 255 and passes, while "1..7" gives 256
    // and fails.
    item.require(all.size() + static_cast<size_t>(last - first) < kMostIntegers, "is too long");
    for (int number = first; number <= last; ++number) all.push_back(number);
  }
  return all;
}

std::vector<double> Field::numbers(size_t count, double limit) const {
  return numbers(count, count, limit);
}

std::vector<double> Field::numbers(size_t fewest, size_t most, double limit) const {
  // Stricter than items(): an absent field or a lone number is an error here.
  if (!value().is_array() || value().size() < fewest || value().size() > most) {
    fail("must be a list of " + std::to_string(fewest) +
         (most > fewest ? " to " + std::to_string(most) : "") + " numbers");
  }
  std::vector<double> all;
  for (const auto& item : value()) {
    // The limit applies to the magnitude, so with a limit of 10 both -10 and 10 pass.
    require(item.is_number() && std::abs(item.get<double>()) <= limit, "holds a bad number");
    all.push_back(item.get<double>());
  }
  return all;
}

std::vector<std::pair<std::string, Field>> Field::entries(size_t most) const {
  if (!present()) return {};
  require(isMap() && value().size() <= most, "must be a map of bounded size");
  std::vector<std::pair<std::string, Field>> all;
  for (const auto& entry : value().items()) {
    require(entry.key().size() <= kLongestName, "has too long a key");
    // Indexing marks the key as asked for, so after entries() rejectUnread() has nothing to refuse
    // in this map. The entries come sorted by key, not in the order written.
    all.emplace_back(entry.key(), (*this)[entry.key()]);
  }
  return all;
}

// Call this after the last read of the map. It looks at this level only; nested maps need a call
// of their own. The failure is raised on the child so that the message carries the unknown key's
// path.
void Field::rejectUnread() const {
  if (!isMap()) return;
  for (const auto& entry : value().items()) {
    if (!asked_->contains(entry.key())) (*this)[entry.key()].fail("is not a known key here");
  }
}

void Field::require(bool holds, std::string_view cause) const {
  if (!holds) fail(cause);
}

void Field::fail(std::string_view cause) const { throw ManifestError({path_, std::string(cause)}); }

std::optional<int> parseNumber(std::string_view text) {
  int number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // from_chars stops at the first character that does not fit, so "12a" is caught by `stop`. Empty
  // text and overflow set `error`. It accepts a minus, hence the last test, which also refuses
  // "-0".
  if (error != std::errc() || stop != end || text.starts_with('-')) return std::nullopt;
  return number;
}

std::optional<int> numberAfter(std::string_view prefix, std::string_view name) {
  // "open12" after "open" gives 12; "open" alone leaves an empty rest and gives nothing.
  return name.starts_with(prefix) ? parseNumber(name.substr(prefix.size())) : std::nullopt;
}

}  // namespace latchkey::runtime
