#pragma once
#include <utility>

struct sqlite3;
struct sqlite3_stmt;

namespace tf {

// A prepared statement of one SqliteFile's connection, finalized when it goes or is reset.
// Tables reset theirs in their `close` hook, before the connection closes.
class SqliteStatement {
 public:
  SqliteStatement() = default;
  ~SqliteStatement() { Reset(); }
  SqliteStatement(SqliteStatement&& other) noexcept : statement_(std::exchange(other.statement_, nullptr)) {}
  SqliteStatement& operator=(SqliteStatement&& other) noexcept {
    if (this != &other) {
      Reset();
      statement_ = std::exchange(other.statement_, nullptr);
    }
    return *this;
  }

  // Prepared to be run many times (SQLITE_PREPARE_PERSISTENT); returns an SQLite result code.
  int Prepare(sqlite3* db, const char* sql);
  void Reset();

  sqlite3_stmt* get() const { return statement_; }
  explicit operator bool() const { return statement_ != nullptr; }

 private:
  sqlite3_stmt* statement_ = nullptr;
};

}  // namespace tf
