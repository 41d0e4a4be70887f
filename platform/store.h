#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace latchkey::platform {

using StoreScalar = std::variant<bool, double, std::string>;
using StoreList = std::vector<StoreScalar>;
using StoreValue = std::variant<bool, double, std::string, StoreList>;

// A named set of keys that outlives the run. Reads always see earlier writes, whatever the disk
// does.
class Store {
 public:
  virtual ~Store() = default;

  virtual std::optional<StoreValue> get(std::string_view key) const = 0;
  virtual void set(std::string_view key, StoreValue value) = 0;
  virtual void clear() = 0;
  // Asks that this turn's commit be made durable.
  virtual void flush() = 0;

  // A value of another type reads as absent.
  template <typename T>
  std::optional<T> getAs(std::string_view key) const {
    const auto value = get(key);
    const T* typed = value ? std::get_if<T>(&*value) : nullptr;
    return typed ? std::optional<T>(*typed) : std::nullopt;
  }
};

class Stores {
 public:
  virtual ~Stores() = default;

  // The store lives as long as this object.
  virtual Store& open(std::string_view name) = 0;
  // Ends a turn of the event loop: all that it wrote, in whichever stores, is kept or lost as one.
  virtual void commit() = 0;
};

}  // namespace latchkey::platform
