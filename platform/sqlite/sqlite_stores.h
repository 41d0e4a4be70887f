#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "platform/debug_console.h"
#include "platform/sqlite/folder_lock.h"
#include "platform/sqlite/save_file.h"
#include "platform/store.h"

namespace latchkey::platform {

// All stores, held in memory and mirrored in one SQLite file. No fault of the disk stops play; each
// is told to the console.
//
// - A damaged file is renamed and a new one begun.
// - A commit that fails is tried again, whole, with the next one.
// - Only the first running copy of the game writes. A second one plays on from what it found and
//   keeps nothing, since two games' keys mixed together would make a save that neither can finish.
class SqliteStores final : public Stores {
 public:
  static constexpr std::string_view kFileName = "saves.sqlite";

  // Makes the folder if need be.
  SqliteStores(const std::filesystem::path& folder, DebugConsole& console);
  // Commits durably.
  ~SqliteStores() override;

  Store& open(std::string_view name) override;
  void commit() override;
  // Makes the next commit durable, as a flush of any store does.
  void flush() { flushAsked_ = true; }

 private:
  struct CachedStore final : Store {
    explicit CachedStore(SqliteStores& stores) : owner(stores) {}

    std::optional<StoreValue> get(std::string_view key) const override;
    void set(std::string_view key, StoreValue value) override;
    void clear() override;
    void flush() override { owner.flush(); }

    SqliteStores& owner;
    std::map<std::string, StoreValue, std::less<>> values;
    // What the file has yet to hear of.
    bool cleared = false;
    std::set<std::string> changed;
  };

  CachedStore& named(std::string_view name);
  void openForWriting();
  void loadWithoutWriting(const std::string& reason);
  void load(SaveFile& file);
  void replaceDamagedFile(const SaveError& damage);
  void writeChanges(bool durable);

  std::filesystem::path path_;
  DebugConsole& console_;
  FolderLock lock_;
  std::optional<SaveFile> file_;  // absent while nothing is kept
  std::map<std::string, CachedStore, std::less<>> stores_;
  bool changedThisTurn_ = false;
  bool flushAsked_ = false;
  bool allDurable_ = true;
  bool failing_ = false;
};

}  // namespace latchkey::platform
