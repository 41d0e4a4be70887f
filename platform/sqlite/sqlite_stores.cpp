/*
 * Serves the stores from memory and sends what changed to the save file at commit(). Each store
 * notes its changed keys and whether it was cleared; writeChanges() gathers these notes into one
 * transaction and wipes them only after it succeeds, so that a later write repeats what failed.
 * Damage found while opening or writing leads to a new file, filled from memory. Without file_,
 * play goes on and commit() writes nothing.
 */
#include "platform/sqlite/sqlite_stores.h"

#include <utility>

#include "platform/sqlite/value_codec.h"

namespace latchkey::platform {
namespace {

// Called while the members are initialised, because FolderLock can only open a folder that exists.
std::filesystem::path created(const std::filesystem::path& folder) {
  std::error_code ignored;  // opening the file reports it
  std::filesystem::create_directories(folder, ignored);
  return folder;
}

}  // namespace

std::optional<StoreValue> SqliteStores::CachedStore::get(std::string_view key) const {
  const auto found = values.find(key);
  return found == values.end() ? std::nullopt : std::optional(found->second);
}

void SqliteStores::CachedStore::set(std::string_view key, StoreValue value) {
  // Setting the value that is already there causes no write.
  if (get(key) == value) return;
  values.insert_or_assign(std::string(key), std::move(value));
  changed.emplace(key);
  owner.changedThisTurn_ = true;
}

void SqliteStores::CachedStore::clear() {
  values.clear();
  // Keys noted earlier have lost their values, and writeChanges() would throw on looking them up.
  // The cleared mark covers them in the file.
  changed.clear();
  cleared = true;
  owner.changedThisTurn_ = true;
}

SqliteStores::SqliteStores(const std::filesystem::path& folder, DebugConsole& console)
    : path_(folder / kFileName), console_(console), lock_(created(folder)) {
  if (lock_.heldByAnother()) {
    loadWithoutWriting("another copy of the game is running");
    return;
  }
  try {
    openForWriting();
  } catch (const SaveError& error) {
    // Closes a file that opened but could not be read, and leaves commit() without one.
    file_.reset();
    loadWithoutWriting(error.what());
  }
}

SqliteStores::~SqliteStores() {
  flush();
  commit();
}

Store& SqliteStores::open(std::string_view name) { return named(name); }

void SqliteStores::commit() {
  const bool changed = std::exchange(changedThisTurn_, false);
  if (changed) allDurable_ = false;
  // A flush with nothing new since the last durable write costs nothing. If earlier commits were
  // not durable, it writes even without changes.
  const bool durable = std::exchange(flushAsked_, false) && !allDurable_;
  if (!file_ || !(changed || durable)) return;

  try {
    try {
      writeChanges(durable);
    } catch (const SaveError& error) {
      // Damage gets one more attempt, in a new file. If that fails as well, the outer handler
      // reports it.
      if (!error.damaged) throw;
      replaceDamagedFile(error);
      writeChanges(durable);
    }
    failing_ = false;
  } catch (const SaveError& error) {
    // Told once for a run of failures; the next success arms the message again.
    if (!std::exchange(failing_, true)) console_.print(std::string("Cannot save: ") + error.what());
  }
}

SqliteStores::CachedStore& SqliteStores::named(std::string_view name) {
  // A map's elements stay where they are when others are added, so references given out by open()
  // remain valid.
  return stores_.try_emplace(std::string(name), *this).first->second;
}

void SqliteStores::openForWriting() {
  try {
    load(file_.emplace(path_, SaveFile::Access::write));
  } catch (const SaveError& error) {
    if (!error.damaged) throw;
    replaceDamagedFile(error);
  }
}

void SqliteStores::loadWithoutWriting(const std::string& reason) {
  console_.print("Progress will not be saved: " + reason);
  for (const auto access : {SaveFile::Access::read, SaveFile::Access::readFrozen}) {
    try {
      SaveFile file(path_, access);
      load(file);
      return;
    } catch (const SaveError&) {
      // The next way may work; if none does, the game starts afresh.
    }
  }
}

void SqliteStores::load(SaveFile& file) {
  for (const SaveRow& row : file.readAll()) {
    // Fills the map directly, as set() would mark each loaded value as changed. A row that does
    // not decode is skipped.
    if (auto value = decodeValue(row.value)) named(row.store).values[row.key] = std::move(*value);
  }
}

void SqliteStores::replaceDamagedFile(const SaveError& damage) {
  // The file must be closed before setAside() renames it.
  file_.reset();
  console_.print(std::string("The save file is damaged (") + damage.what() + ") and is kept as " +
                 setAside(path_).string());
  file_.emplace(path_, SaveFile::Access::write);
  // The new file is empty, so every value in memory has to be written again.
  for (auto& [name, store] : stores_) {
    for (const auto& [key, value] : store.values) store.changed.insert(key);
  }
}

void SqliteStores::writeChanges(bool durable) {
  SaveChanges changes;
  for (const auto& [name, store] : stores_) {
    if (store.cleared) changes.cleared.push_back(name);
    for (const std::string& key : store.changed) {
      changes.rows.push_back({name, key, encodeValue(store.values.at(key))});
    }
  }
  file_->write(changes, durable);

  allDurable_ = durable;
  for (auto& [name, store] : stores_) {
    store.cleared = false;
    store.changed.clear();
  }
}

}  // namespace latchkey::platform
