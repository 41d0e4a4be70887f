/*
 * Keeps key-value stores in memory and acts out what survives the death of a process. Writes reach
 * the live stores at once, commit copies all of these aside, and crash copies them back.
 */
#pragma once

#include <map>
#include <string>

#include "platform/store.h"

namespace latchkey::platform {

class MemoryStore final : public Store {
 public:
  std::optional<StoreValue> get(std::string_view key) const override {
    const auto found = values.find(key);
    if (found == values.end()) return std::nullopt;
    return found->second;
  }
  void set(std::string_view key, StoreValue value) override {
    values.insert_or_assign(std::string(key), std::move(value));
  }
  void clear() override { values.clear(); }
  void flush() override { ++flushes; }

  std::map<std::string, StoreValue, std::less<>> values;
  int flushes = 0;
};

class MemoryStores final : public Stores {
 public:
  MemoryStore& open(std::string_view name) override { return live_[std::string(name)]; }
  void commit() override { committed_ = live_; }

  // Forgets all that was written since the last commit, as a sudden death of the process would.
  void crash() {
    // Assigned in place, so references from open stay valid. A store that was never committed
    // becomes empty, and flushes goes back as well.
    for (auto& [name, store] : live_) store = committed_[name];
  }

 private:
  std::map<std::string, MemoryStore> live_;
  std::map<std::string, MemoryStore> committed_;
};

}  // namespace latchkey::platform
