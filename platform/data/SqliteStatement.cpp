/*
 * Prepares and finalizes one statement handle, dropping the old one before each new prepare.
 */
#include "platform/data/SqliteStatement.h"

#include <sqlite3.h>

namespace tf {

int SqliteStatement::Prepare(sqlite3* db, const char* sql) {
  Reset();
  return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement_, nullptr);
}

void SqliteStatement::Reset() {
  sqlite3_finalize(statement_);  // a no-op for null
  // A second Reset, as from the destructor, then finalizes null.
  statement_ = nullptr;
}

}  // namespace tf
