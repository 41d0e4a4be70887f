#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace latchkey::platform {

struct SaveError : std::runtime_error {
  SaveError(const std::string& cause, bool fileDamaged)
      : std::runtime_error(cause), damaged(fileDamaged) {}

  bool damaged;  // the fault is in the file's content, not in the disk
};

struct SaveRow {
  std::string store;
  std::string key;
  std::string value;
};

// One transaction: the stores are emptied first, then the rows are written.
struct SaveChanges {
  std::vector<std::string> cleared;
  std::vector<SaveRow> rows;
};

// The SQLite file behind the stores. Every operation throws SaveError when it fails.
class SaveFile {
 public:
  enum class Access {
    write,
    read,
    readFrozen,  // needs no side file, which a full or read-only disk cannot give
  };

  SaveFile(const std::filesystem::path& file, Access access);

  std::vector<SaveRow> readAll();
  // A durable write also makes all earlier ones durable.
  void write(const SaveChanges& changes, bool durable);

 private:
  struct Close {
    void operator()(sqlite3* connection) const;
  };
  using Record = std::vector<std::string>;

  std::vector<Record> run(const char* sql, std::initializer_list<std::string_view> arguments = {});
  [[noreturn]] void fail(const std::string& cause, bool damaged);
  void check(int result);

  std::unique_ptr<sqlite3, Close> connection_;
};

// Renames a closed file and its journal to a name that is not taken, and gives that name.
std::filesystem::path setAside(const std::filesystem::path& file);

}  // namespace latchkey::platform
