// The store's journal, sync and locking modes as the file opens: the log on, synced as the
// store's durability asks, a fresh file started without a rollback journal, the rows of a file in
// any earlier mode kept, and the lock of a store of this run only held while it is open.
#include "platform/data/SqliteDurability.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>

#include "platform/data/KeyValueStore.h"
#include "platform/data/SqliteFile.h"

namespace tf {
namespace {

namespace fs = std::filesystem;

std::string Text(sqlite3* db, const char* sql) {
  std::string text;
  sqlite3_exec(
      db, sql,
      [](void* out, int, char** values, char**) {
        *static_cast<std::string*>(out) = values[0] ? values[0] : "";
        return 0;
      },
      &text, nullptr);
  return text;
}

// The names created in a folder while it is watched.
class CreatedFiles {
 public:
  explicit CreatedFiles(const fs::path& folder) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    inotify_add_watch(fd_, folder.c_str(), IN_CREATE);
  }
  ~CreatedFiles() { ::close(fd_); }
  std::set<std::string> Names() const {
    std::set<std::string> names;
    alignas(inotify_event) char buffer[4096];
    for (ssize_t n; (n = ::read(fd_, buffer, sizeof buffer)) > 0;) {
      for (char* at = buffer; at < buffer + n;) {
        const auto* event = reinterpret_cast<const inotify_event*>(at);
        if (event->len > 0) names.insert(event->name);
        at += sizeof(inotify_event) + event->len;
      }
    }
    return names;
  }

 private:
  int fd_;
};

class SqliteDurabilityTest : public ::testing::Test {
 protected:
  SqliteDurabilityTest() : dir_(fs::path(::testing::TempDir()) / ("tf-durability-" + std::to_string(getpid()))) {
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  ~SqliteDurabilityTest() override {
    if (db_) sqlite3_close_v2(db_);
    fs::remove_all(dir_);
  }
  sqlite3* OpenRaw() {
    if (db_) sqlite3_close_v2(db_);
    sqlite3_open_v2(file().c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    return db_;
  }
  fs::path file() const { return dir_ / "store.db"; }

  fs::path dir_;
  sqlite3* db_ = nullptr;
};

// A player's store keeps the write-ahead log with NORMAL syncs; a store removed at the end of the
// run keeps its journal in memory and never syncs. Either keeps its rows when reopened.
TEST_F(SqliteDurabilityTest, EachDurabilityOpensTheLogWithItsSyncLevel) {
  const struct {
    SqliteDurability durability;
    const char* journal;
    const char* synchronous;  // PRAGMA synchronous reads 1 for NORMAL, 0 for OFF
  } cases[] = {{SqliteDurability::Lasting, "wal", "1"}, {SqliteDurability::ThisRunOnly, "memory", "0"}};
  for (const auto& each : cases) {
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    sqlite3* db = OpenRaw();
    ASSERT_EQ(SetJournal(db, each.durability), SQLITE_OK);
    EXPECT_EQ(Text(db, "PRAGMA journal_mode"), each.journal);
    EXPECT_EQ(Text(db, "PRAGMA synchronous"), each.synchronous);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE t(x); INSERT INTO t VALUES(7)", nullptr, nullptr, nullptr), SQLITE_OK);
    db = OpenRaw();
    ASSERT_EQ(SetJournal(db, each.durability), SQLITE_OK);
    EXPECT_EQ(Text(db, "SELECT x FROM t"), "7") << "a reopened file keeps its rows and its log";
    EXPECT_EQ(Text(db, "PRAGMA journal_mode"), each.journal);
    EXPECT_FALSE(each.durability == SqliteDurability::ThisRunOnly && fs::exists(file().string() + "-wal"));
  }
}

// A player's store takes its lock per transaction, so its checkpointer's own connection (or any
// other) can read it between writes; a store of this run only keeps its lock while it is open.
TEST_F(SqliteDurabilityTest, OnlyAStoreOfThisRunHoldsItsLockWhileOpen) {
  const struct {
    SqliteDurability durability;
    bool readableBeside;
  } cases[] = {{SqliteDurability::Lasting, true}, {SqliteDurability::ThisRunOnly, false}};
  for (const auto& each : cases) {
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    auto database = std::make_shared<SqliteFile>(file(), "KeyValueStore");
    database->SetDurability(each.durability);
    KeyValueStore store(database);
    database->Open();
    store.SetInt("Level", 3);
    ASSERT_NE(database->db(), nullptr) << "the store stays on its file";
    sqlite3* beside = OpenRaw();
    const int rc = sqlite3_exec(beside, "SELECT count(*) FROM entries", nullptr, nullptr, nullptr);
    EXPECT_EQ(rc == SQLITE_OK, each.readableBeside) << sqlite3_errstr(rc);
    sqlite3_close_v2(beside);
    db_ = nullptr;
  }
}

TEST_F(SqliteDurabilityTest, AFreshStoreStartsWithoutARollbackJournal) {
  const CreatedFiles created(dir_);
  auto database = std::make_shared<SqliteFile>(file(), "KeyValueStore");
  KeyValueStore store(database);
  database->Open();
  store.SetInt("Level", 3);
  const std::set<std::string> names = created.Names();
  EXPECT_TRUE(names.contains("store.db-wal"));
  EXPECT_FALSE(names.contains("store.db-journal")) << "a fresh file has nothing to roll back to";
  EXPECT_EQ(Text(database->db(), "PRAGMA synchronous"), "1");
}

TEST_F(SqliteDurabilityTest, AFileOfTheRollbackJournalKeepsItsRowsAndTakesTheLog) {
  sqlite3* db = OpenRaw();
  ASSERT_EQ(sqlite3_exec(db, "PRAGMA journal_mode=DELETE; CREATE TABLE t(x); INSERT INTO t VALUES('kept')", nullptr,
                         nullptr, nullptr),
            SQLITE_OK);
  db = OpenRaw();
  ASSERT_EQ(SetJournal(db, SqliteDurability::Lasting), SQLITE_OK);
  EXPECT_EQ(Text(db, "PRAGMA journal_mode"), "wal");
  EXPECT_EQ(Text(db, "SELECT x FROM t"), "kept");
}

TEST_F(SqliteDurabilityTest, AFileThatIsNotADatabaseFailsBeforeAnythingIsWritten) {
  { std::ofstream(file()) << "not a database, and long enough to have a header"; }
  sqlite3* db = OpenRaw();
  EXPECT_EQ(SetJournal(db, SqliteDurability::Lasting) & 0xff, SQLITE_NOTADB);
  EXPECT_FALSE(fs::exists(dir_ / "store.db-wal"));
}

}  // namespace
}  // namespace tf
