/*
 * Saves values through SqliteStores, closes it, opens the same file again and compares, with
 * damage, sudden death or a full disk in between. Values set are readable at once from memory;
 * commit marks the end of a turn, and the destructor saves what is still pending. The fixture
 * therefore gives each SqliteStores a narrow scope, as the reopening is part of the test. Trouble
 * with the file goes to the recording console, and play continues.
 */
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <cmath>
#include <csignal>
#include <limits>

#include "platform/sqlite/sqlite_stores.h"
#include "platform/sqlite/value_codec.h"
#include "platform/temporary_folder.h"
#include "tests/support/files.h"
#include "tests/support/recorders.h"

namespace latchkey::platform {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// While it lives, no file of this process can be written to.
class FullDisk {
 public:
  FullDisk() {
    // A write past the size limit raises this signal, which kills the process by default. Ignored,
    // it lets the write fail with an error that SQLite can report. It stays ignored after the
    // object is gone.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &before_);
    // Lowers just the soft limit. An ordinary process can raise that again up to the hard one, but
    // could not restore a lowered hard limit.
    const rlimit none{0, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before_); }

 private:
  rlimit before_{};
};

class StoresTest : public testing::Test {
 protected:
  SqliteStores start() { return {folder, console}; }

  static void setCoins(Stores& stores, double coins) {
    stores.open("progress").set("coins", coins);
    stores.commit();
  }
  static std::optional<double> coins(Stores& stores) {
    return stores.open("progress").getAs<double>("coins");
  }
  // The store is closed on return, so a following savedCoins reads from disk and not from memory.
  void save(double amount) {
    SqliteStores stores = start();
    setCoins(stores, amount);
  }
  std::optional<double> savedCoins() {
    SqliteStores stores = start();
    return coins(stores);
  }

  // Works on the file through a connection of its own, behind the back of any SqliteStores that is
  // open at the time.
  void tamper(const char* sql) {
    sqlite3* connection = nullptr;
    sqlite3_open(file.c_str(), &connection);
    EXPECT_EQ(sqlite3_exec(connection, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(connection);
  }

  platform::TemporaryFolder temporary;
  // The characters ?, # and % have a meaning in SQLite's URI file names, where %41 would turn into
  // A. A path passed on unescaped would lead to a different file.
  fs::path folder = temporary.path() / "odd? #name %41";
  fs::path file = folder / SqliteStores::kFileName;
  test::RecordingConsole console;
};

TEST_F(StoresTest, EveryKindOfValueOutlivesTheRun) {
  const std::map<std::string, StoreValue> values = {
      {"flag", true},
      {"one", 1.0},
      {"tiny", -std::numeric_limits<double>::min()},
      {"endless", std::numeric_limits<double>::infinity()},
      {"", ""s},
      {"text", "s3:\0\xff"s},
      {"none", StoreList{}},
      {"list", StoreList{false, 0.1, "n1:"s}},
  };
  {
    SqliteStores stores = start();
    for (const auto& [key, value] : values) stores.open("level").set(key, value);
    // Kept out of the map because NaN is unequal to itself and would fail the comparison. No
    // commit follows, so closing the store has to save all of these.
    stores.open("level").set("nan", std::nan(""));
  }
  SqliteStores stores = start();
  for (const auto& [key, value] : values) EXPECT_EQ(stores.open("level").get(key), value) << key;
  // An absent value becomes 0, which is not NaN, so a lost entry fails here too.
  EXPECT_TRUE(std::isnan(stores.open("level").getAs<double>("nan").value_or(0)));
  EXPECT_FALSE(stores.open("other").get("flag"));
  EXPECT_THAT(console.lines, testing::IsEmpty());
}

TEST_F(StoresTest, ClearingEmptiesOneStoreAndKeepsLaterWrites) {
  {
    SqliteStores stores = start();
    Store& level = stores.open("level");
    level.set("old", true);
    level.set("again", true);
    // The commit inside setCoins writes both entries of "level", so the clear must remove saved
    // rows as well as pending ones.
    setCoins(stores, 5);
    level.clear();
    level.set("again", true);
  }
  SqliteStores stores = start();
  EXPECT_FALSE(stores.open("level").get("old"));
  EXPECT_TRUE(stores.open("level").get("again"));
  EXPECT_EQ(coins(stores), 5);
}

TEST_F(StoresTest, SuddenDeathKeepsWholeTurnsOnly) {
  const auto dieInMidTurn = [&] {
    SqliteStores stores = start();
    setCoins(stores, 200);
    stores.open("progress").set("coins", 150.0);
    // A flush alone does not end the turn, so the 150 must not be found after the kill. SIGKILL
    // runs no destructors, which rules out a save on the way out.
    stores.open("progress").flush();
    std::raise(SIGKILL);
  };
  // The body runs in a child process. The parent then opens the file that the child left behind.
  EXPECT_EXIT(dieInMidTurn(), testing::KilledBySignal(SIGKILL), "");
  EXPECT_EQ(savedCoins(), 200);
  EXPECT_THAT(console.lines, testing::IsEmpty());
}

TEST_F(StoresTest, EachDamagedFileIsSetAsideUntouched) {
  const std::vector<std::function<void()>> damages = {
      [&] { test::writeFile(file, std::string(5000, '?')); },
      [&] { fs::resize_file(file, 5000); },
      [&] { test::writeFile(file, test::readFile(file).replace(4096, 100, 100, '\xff')); },
      [&] { tamper("ALTER TABLE entries RENAME value TO other"); },
  };
  save(1);
  int number = 0;
  for (const auto& damage : damages) {
    SCOPED_TRACE(++number);
    damage();
    const std::string damaged = test::readFile(file);
    EXPECT_FALSE(savedCoins());
    // The name must carry the next free number, as earlier damaged files stay beside it. Comparing
    // the bytes shows that the file was moved aside without being changed.
    EXPECT_TRUE(test::readFile(file.string() + ".damaged-" + std::to_string(number)) == damaged);
    save(7);
    EXPECT_EQ(savedCoins(), 7);
  }
}

TEST_F(StoresTest, DamageFoundInMidGameLosesNothing) {
  save(7);
  {
    SqliteStores stores = start();
    // The table goes while the store is open, so the loss shows only when "flag" is written.
    // "progress" is not opened in this block, so its 7 survives only if it was read at the start
    // and is written again to the new file.
    tamper("DROP TABLE entries");
    stores.open("level").set("flag", true);
  }
  EXPECT_EQ(savedCoins(), 7);
  EXPECT_TRUE(fs::exists(file.string() + ".damaged-1"));
}

TEST_F(StoresTest, AnUnreadableValueIsAbsentAndTheRestIsKept) {
  // A value is a kind, a length, a colon and that many bytes. "n2:1" has a byte too few and
  // "n1:12" one too many; "b1:2" is no boolean. In "l3:l0:" the lengths agree, but it puts a list
  // inside a list. The last length overflows.
  for (const char* text : {"", ":", "n", "n1:x", "n2:1", "n1:12", "b1:2",
                           "x0:", "s-1:", "l3:l0:", "l2:n1", "s99999999999999999999999:"}) {
    EXPECT_FALSE(decodeValue(text)) << text;
  }
  save(7);
  tamper("INSERT INTO entries VALUES ('progress', 'a', NULL), ('progress', 'b', 3)");
  EXPECT_EQ(savedCoins(), 7);
}

TEST_F(StoresTest, PlayGoesOnWhileTheDiskIsFullAndIsSavedOnceThereIsRoom) {
  {
    SqliteStores stores = start();
    setCoins(stores, 200);
    {
      const FullDisk full;
      setCoins(stores, 150);
      setCoins(stores, 100);
    }
    // Room is back, but nothing has been committed since, so the value comes from memory and the
    // save is left to the destructor. Two failed commits have produced one message.
    EXPECT_EQ(coins(stores), 100);
    EXPECT_THAT(console.lines, testing::ElementsAre(testing::HasSubstr("Cannot save")));
  }
  EXPECT_EQ(savedCoins(), 100);
}

TEST_F(StoresTest, ASaveIsReadFromADiskThatTakesNoWrites) {
  save(7);
  std::optional<double> found;
  {
    const FullDisk full;
    // Opening and reading must not depend on creating or extending a file.
    found = savedCoins();
    save(8);
  }
  EXPECT_EQ(found, 7);
  EXPECT_EQ(savedCoins(), 7);
}

TEST_F(StoresTest, PlayGoesOnWithoutAFolder) {
  // /dev/null is not a directory, so no folder can be made beneath it, whatever the rights of the
  // user.
  SqliteStores stores("/dev/null/saves", console);
  setCoins(stores, 5);
  EXPECT_EQ(coins(stores), 5);
  EXPECT_THAT(console.lines, testing::SizeIs(1));
}

TEST_F(StoresTest, ASecondCopyPlaysFromTheSaveAndNeverWritesToIt) {
  // The optional lets the first copy close while the second is still open.
  std::optional<SqliteStores> first(std::in_place, folder, console);
  setCoins(*first, 200);
  {
    SqliteStores second = start();
    EXPECT_EQ(coins(second), 200);
    setCoins(*first, 300);
    first.reset();
    // The second copy stays cut off from the file even after the first has closed. Its 0 lives in
    // memory, and the saved 300 is left alone.
    setCoins(second, 0);
    EXPECT_EQ(coins(second), 0);
  }
  EXPECT_EQ(savedCoins(), 300);
}

}  // namespace
}  // namespace latchkey::platform
