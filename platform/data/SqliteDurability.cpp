#include "platform/data/SqliteDurability.h"

#include <sqlite3.h>

#include <string>

#include "platform/data/KeyValueStore.h"

namespace tf {
namespace {

// The first column of the pragma's single row, or empty.
int QueryText(sqlite3* db, const char* sql, std::string& text) {
  sqlite3_stmt* statement = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  if (rc == SQLITE_OK && (rc = sqlite3_step(statement)) == SQLITE_ROW) {
    const auto* column = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    text = column ? column : "";
    rc = SQLITE_OK;
  } else if (rc == SQLITE_DONE) {
    rc = SQLITE_OK;
  }
  sqlite3_finalize(statement);
  return rc;
}

}  // namespace

int SetLocking(sqlite3* db, SqliteDurability durability) {
  if (durability != SqliteDurability::ThisRunOnly) return SQLITE_OK;
  return sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr, nullptr);
}

int SetJournal(sqlite3* db, SqliteDurability durability) {
  // A store removed when the run ends keeps its journal in memory: no log file beside it, no
  // shared memory to map, nothing synced.
  if (durability == SqliteDurability::ThisRunOnly) {
    return sqlite3_exec(db, "PRAGMA synchronous=OFF; PRAGMA journal_mode=MEMORY", nullptr, nullptr, nullptr);
  }
  const std::string synchronous = durability == SqliteDurability::Lasting ? KeyValueStore::kSynchronous : "OFF";
  int rc = sqlite3_exec(db, ("PRAGMA synchronous=" + synchronous).c_str(), nullptr, nullptr, nullptr);
  std::string pages;
  std::string mode;
  if (rc == SQLITE_OK) rc = QueryText(db, "PRAGMA page_count", pages);  // reads the header
  if (rc == SQLITE_OK) rc = QueryText(db, "PRAGMA journal_mode", mode);
  if (rc != SQLITE_OK || sqlite3_stricmp(mode.c_str(), KeyValueStore::kJournalMode) == 0) return rc;
  if (pages == "0" && (rc = sqlite3_exec(db, "PRAGMA journal_mode=OFF", nullptr, nullptr, nullptr)) != SQLITE_OK) return rc;
  if ((rc = QueryText(db, (std::string("PRAGMA journal_mode=") + KeyValueStore::kJournalMode).c_str(), mode)) != SQLITE_OK)
    return rc;
  // A file system without the log's shared memory keeps the rollback journal, never none.
  if (sqlite3_stricmp(mode.c_str(), KeyValueStore::kJournalMode) != 0)
    rc = sqlite3_exec(db, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
  return rc;
}

}  // namespace tf
