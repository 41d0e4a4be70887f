#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/result.h"

namespace latchkey::runtime {

// Thrown while a manifest is read; the loaders turn it into their result.
class ManifestError : public std::runtime_error {
 public:
  explicit ManifestError(const Fault& fault) : runtime_error(fault.text()), fault_(fault) {}
  const Fault& fault() const { return fault_; }

 private:
  Fault fault_;
};

// A value of a manifest, which is outside input: every reading names its type and its bounds, and
// anything else is a ManifestError that says where. A field may be absent; reading it then is an
// error, but for the list readers, which give an empty list.
class Field {
 public:
  explicit Field(const nlohmann::json& value, std::string path = {});

  Field operator[](std::string_view key) const;
  bool present() const { return value_ != nullptr; }
  bool isList() const;
  bool isMap() const;
  bool isText() const;
  const std::string& path() const { return path_; }

  int integer(int low, int high) const;
  int integerOr(int fallback, int low, int high) const;
  double number(double low, double high) const;
  bool isTrue() const;
  std::string text() const;
  std::string textOr(std::string_view fallback) const;
  // Letters, digits and underscores only.
  std::string name() const;
  // The index of the value among `words`; 0 when the field is absent.
  int choice(std::initializer_list<std::string_view> words) const;

  // A lone value counts as a list of one.
  std::vector<Field> items(size_t most = 256) const;
  // Also takes ranges, written "3..7".
  std::vector<int> integers(int low, int high) const;
  std::vector<double> numbers(size_t count, double limit) const;
  std::vector<double> numbers(size_t fewest, size_t most, double limit) const;
  std::vector<std::pair<std::string, Field>> entries(size_t most = 256) const;

  // Catches misspelt keys: fails if this map has one that nothing has asked for.
  void rejectUnread() const;
  void require(bool holds, std::string_view cause) const;
  [[noreturn]] void fail(std::string_view cause) const;

 private:
  Field(const nlohmann::json* value, std::string path);
  const nlohmann::json& value() const;

  const nlohmann::json* value_;
  std::string path_;
  std::shared_ptr<std::set<std::string, std::less<>>> asked_;  // shared with copies; maps only
};

// The whole of `text` as a number without a sign.
std::optional<int> parseNumber(std::string_view text);

// N, if `name` is `prefix` followed by the number N.
std::optional<int> numberAfter(std::string_view prefix, std::string_view name);

inline std::string numbered(std::string_view prefix, int number) {
  return std::string(prefix) + std::to_string(number);
}

}  // namespace latchkey::runtime
