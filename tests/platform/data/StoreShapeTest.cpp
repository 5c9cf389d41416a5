// What the store makes of a valid database at its path: its own file of an older version is
// upgraded in place, anything of another shape is moved aside like a corrupt file.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "platform/data/KeyValueStore.h"
#include "platform/data/Outbox.h"
#include "platform/data/SqliteFile.h"
#include "tests/support/FileBytes.h"
#include "tests/support/GameDatabaseTest.h"

namespace tf {
namespace {

namespace fs = std::filesystem;

// Builds database files with raw SQL, opens the store and outbox over each, and judges the outcome
// from the file bytes, the log lines and the values read back. Every case is opened twice: the
// first open keeps or moves the file, then a number and a form are written, and the second open
// must find both without moving anything again. The folder and the captured log lines come from
// the fixture's base and are reset for each case. The raw SQLite helpers close their handles
// before the store opens the file.
constexpr const char* kEntries = "CREATE TABLE entries(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);";
constexpr const char* kOutbox =
    "CREATE TABLE outbox(id INTEGER PRIMARY KEY, key TEXT NOT NULL, url TEXT NOT NULL, body TEXT, state INTEGER NOT "
    "NULL, attempts INTEGER NOT NULL, last_status INTEGER NOT NULL, queued_at INTEGER NOT NULL);";
// Doubles as a marker: the test searches a case's SQL for this exact text to decide whether
// "Level" should read 3 or 0.
constexpr const char* kLevelRow = "INSERT INTO entries(key, kind, value) VALUES('Level', 0, 3);";

using tf::testing::FileBytes;

// Creates the file if it is missing. The handle is closed on failure too, since SQLite usually
// hands one back even when opening fails.
bool Exec(const fs::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  bool done = sqlite3_open(file.c_str(), &db) == SQLITE_OK && sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
  sqlite3_close(db);
  return done;
}

// Opens read-only, so looking at the tables can neither create the file nor change it.
std::vector<std::string> Tables(const fs::path& file) {
  std::vector<std::string> names;
  sqlite3* db = nullptr;
  sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_exec(
      db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name",
      [](void* out, int, char** values, char**) {
        // SQLite takes a plain C function here, so the lambda captures nothing and gets the vector
        // through the void pointer.
        static_cast<std::vector<std::string>*>(out)->push_back(values[0]);
        // Any other value would make sqlite3_exec stop after this row.
        return 0;
      },
      &names, nullptr);
  sqlite3_close(db);
  return names;
}

class StoreShapeTest : public testing::GameDatabaseTest {
 protected:
  StoreShapeTest() : GameDatabaseTest("tf-shape") {}

  // The moved-aside path a log line names, or empty when the line is another.
  fs::path MovedPathIn(const std::string& line) const {
    // The whole line must match. Group 1 is the new path; group 2 is an optional number after the
    // time stamp.
    const std::regex moved("KeyValueStore: " + File().string() +
                           R"( is not a readable database \(it holds tables of another shape\); moved it to )" +
                           "(" + File().string() + R"(\.corrupt-\d{8}T\d{6}(-\d+)?) and started a fresh store)");
    std::smatch match;
    return std::regex_match(line, match, moved) ? fs::path(match[1].str()) : fs::path();
  }
};

// The rule: a table of ours must hold our columns (declared type, primary key, no NOT NULL we
// would break); an extra column must take a default. A file whose tables are all unknown to us
// is another program's. Tables of ours beside unknown ones stay: a later version may add some.
TEST_F(StoreShapeTest, AnOlderOrLaterStoreStaysInPlaceAndAnythingElseIsMovedAside) {
  struct Case {
    const char* name;
    std::string sql;
    bool moved;
  };
  // The first four shapes stay in place, the rest are moved aside.
  const Case cases[] = {
      {"an empty database", "PRAGMA user_version = 1;", false},
      {"an older store without the outbox", std::string(kEntries) + kLevelRow, false},
      {"our tables beside one we do not know", std::string(kEntries) + kOutbox + kLevelRow + "CREATE TABLE later(x);", false},
      {"a later column that takes a default",
       "CREATE TABLE entries(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value, note TEXT DEFAULT '');" +
           std::string(kLevelRow),
       false},
      {"the store's table with other columns", "CREATE TABLE entries(a, b); INSERT INTO entries VALUES(1, 2);", true},
      {"the store's key not a key",
       "CREATE TABLE entries(key TEXT NOT NULL, kind INTEGER NOT NULL, value);" + std::string(kLevelRow), true},
      {"a column of ours refusing what we write",
       "CREATE TABLE entries(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value NOT NULL);", true},
      {"an extra column without a default",
       "CREATE TABLE entries(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value, owner TEXT NOT NULL);", true},
      {"the outbox with other columns", std::string(kEntries) + kLevelRow + "CREATE TABLE outbox(id, text);", true},
      {"a view where our table goes", "CREATE TABLE t(x); CREATE VIEW entries AS SELECT x FROM t;", true},
      {"another program's database", "CREATE TABLE other(x); INSERT INTO other VALUES(41);", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Leaves neither the last case's database nor its moved-aside copy behind.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    logs_.clear();
    ASSERT_TRUE(Exec(File(), c.sql));
    // Read before the store opens the file, since opening may already write to it.
    const std::string before = FileBytes(File());
    const std::vector<std::string> tablesBefore = Tables(File());

    Run run = Open();
    if (c.moved) {
      // Stops here on any other count, because the next line reads the first entry.
      ASSERT_EQ(logs_.size(), 1u);
      const fs::path moved = MovedPathIn(logs_[0]);
      ASSERT_FALSE(moved.empty()) << logs_[0];
      EXPECT_EQ(FileBytes(moved), before) << "moved aside as it was";
      EXPECT_TRUE(run.store->All().empty());
    } else {
      // The message is only evaluated on failure, when there is a first line to show.
      EXPECT_TRUE(logs_.empty()) << logs_[0];
      EXPECT_EQ(run.store->GetInt("Level"), c.sql.find(kLevelRow) != std::string::npos ? 3 : 0);
    }
    ASSERT_NE(run.file->db(), nullptr) << "the store writes to its file again";
    run.store->SetInt("Gems", 5);
    // Needs an outbox table, so this also shows that the older store without one was given it.
    run.outbox->Queue("http://127.0.0.1/form", "a=1");
    // Lets go of the first run, so the values below come from the file and not from memory.
    run = {};

    Run again = Open();
    EXPECT_EQ(again.store->GetInt("Gems"), 5);
    ASSERT_EQ(again.outbox->queued().size(), 1u);
    // The log is not cleared between the two opens, so a count of 1 means the second one moved
    // nothing.
    EXPECT_EQ(logs_.size(), c.moved ? 1u : 0u) << "once moved, the fresh store is ours";
    if (!c.moved) {
      // Looks for each old table instead of comparing whole lists, as an upgrade may add tables.
      for (const std::string& table : tablesBefore) {
        const std::vector<std::string> now = Tables(File());
        EXPECT_NE(std::find(now.begin(), now.end(), table), now.end()) << table << " stays in place";
      }
    }
  }
}

}  // namespace
}  // namespace tf
