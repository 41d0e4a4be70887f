/*
 * Keeps the stores' rows in one SQLite table. Statements go through run(), whose error codes
 * check() and fail() turn into a SaveError. Opening tests the file before anything is written to
 * it, and write() puts a whole set of changes into one transaction. A failure rolls back an open
 * transaction and says whether the file's content is at fault, which tells the caller whether to
 * replace the file.
 */
#include "platform/sqlite/save_file.h"

#include <sqlite3.h>

#include "platform/owned.h"

namespace latchkey::platform {
namespace {

// The file is opened as a URI so that an option can follow its name. Characters that would end the
// path or begin an escape are therefore escaped: 50%#1 becomes 50%25%231.
std::string uriOf(const std::filesystem::path& file) {
  std::string uri = "file:";
  for (const char c : file.string()) {
    switch (c) {
      case '%':
        uri += "%25";
        break;
      case '?':
        uri += "%3F";
        break;
      case '#':
        uri += "%23";
        break;
      default:
        uri += c;
    }
  }
  return uri;
}

}  // namespace

void SaveFile::Close::operator()(sqlite3* connection) const { sqlite3_close(connection); }

SaveFile::SaveFile(const std::filesystem::path& file, Access access) {
  const std::string uri = uriOf(file) + (access == Access::readFrozen ? "?immutable=1" : "");
  const int mode =
      access == Access::write ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
  sqlite3* opened = nullptr;
  const int result = sqlite3_open_v2(uri.c_str(), &opened, mode | SQLITE_OPEN_URI, nullptr);
  // SQLite can hand back a connection even when opening fails, so it is owned before the result is
  // looked at.
  connection_.reset(opened);
  if (result != SQLITE_OK) throw SaveError(sqlite3_errstr(result), false);
  sqlite3_busy_timeout(opened, 100);

  // A sound file, a new and empty one included, answers with the single row "ok".
  if (const auto report = run("PRAGMA quick_check(1)"); report != std::vector<Record>{{"ok"}}) {
    fail("the file fails its check", true);
  }
  // What follows may write, which the reading modes cannot do.
  if (access != Access::write) return;
  run("PRAGMA synchronous = NORMAL");
  run("PRAGMA journal_mode = WAL");
  run("CREATE TABLE IF NOT EXISTS entries (store TEXT, key TEXT, value TEXT, "
      "PRIMARY KEY (store, key)) WITHOUT ROWID");
}

std::vector<SaveRow> SaveFile::readAll() {
  std::vector<SaveRow> rows;
  for (Record& record : run("SELECT store, key, value FROM entries")) {
    rows.push_back({std::move(record[0]), std::move(record[1]), std::move(record[2])});
  }
  return rows;
}

void SaveFile::write(const SaveChanges& changes, bool durable) {
  // Must come before BEGIN, as SQLite does not change this setting inside a transaction. With a
  // write-ahead log, NORMAL commits without a sync, so a power cut may lose the latest commits;
  // FULL syncs the log at each one.
  run(durable ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL");
  // Takes the write lock at once, so a file that stays busy fails before any row is touched.
  run("BEGIN IMMEDIATE");
  for (const std::string& store : changes.cleared) {
    run("DELETE FROM entries WHERE store = ?", {store});
  }
  for (const SaveRow& row : changes.rows) {
    run("REPLACE INTO entries (store, key, value) VALUES (?, ?, ?)",
        {row.store, row.key, row.value});
  }
  // A transaction that changes no page would not be synced.
  if (durable) run("PRAGMA user_version = 1");
  run("COMMIT");
}

std::vector<SaveFile::Record> SaveFile::run(const char* sql,
                                            std::initializer_list<std::string_view> arguments) {
  sqlite3_stmt* statement = nullptr;
  check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
  const Owned<sqlite3_stmt, sqlite3_finalize> owner(statement);
  int index = 0;
  for (const std::string_view text : arguments) {
    // SQLite numbers parameters from 1. The null destructor means that the text is not copied, so
    // it must stay alive until the statement is done; the caller's arguments do.
    check(sqlite3_bind_text64(statement, ++index, text.data(), text.size(), nullptr, SQLITE_UTF8));
  }

  std::vector<Record> records;
  int result = sqlite3_step(statement);
  for (; result == SQLITE_ROW; result = sqlite3_step(statement)) {
    Record& record = records.emplace_back();
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
      // Taken by length, so zero bytes within a value survive. An empty value may come as a null
      // pointer with length 0, which makes an empty string.
      const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
      record.emplace_back(bytes, bytes + sqlite3_column_bytes(statement, column));
    }
  }
  check(result);
  return records;
}

void SaveFile::check(int result) {
  if (result == SQLITE_OK || result == SQLITE_DONE) return;
  // The statements are fixed, so a plain error means that the table is not the game's.
  fail(sqlite3_errmsg(connection_.get()),
       result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR);
}

void SaveFile::fail(const std::string& cause, bool damaged) {
  // The result is ignored, since there may be no transaction to roll back. `cause` is a string of
  // its own by now, so this call cannot overwrite SQLite's message in it.
  sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
  // A damaged file is kept as it was found: closing must not fold the journal into it.
  if (damaged) sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  throw SaveError(cause, damaged);
}

std::filesystem::path setAside(const std::filesystem::path& file) {
  std::error_code error;
  std::string aside;
  // Counts up to the first free name: saves.sqlite.damaged-1, then -2 if that exists.
  for (int number = 1; aside.empty() || std::filesystem::exists(aside, error); ++number) {
    aside = file.string() + ".damaged-" + std::to_string(number);
  }
  std::filesystem::rename(file, aside, error);
  if (error) throw SaveError(error.message(), false);
  // The side files must move too, or SQLite would take them for those of the new file with the old
  // name.
  for (const char* suffix : {"-wal", "-shm"}) {
    std::filesystem::rename(file.string() + suffix, aside + suffix, error);  // if there is one
  }
  return aside;
}

}  // namespace latchkey::platform
