#pragma once
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "tests/fuzz/FuzzBytes.h"

namespace tf {

// Rows of any shape written straight into a table of a database file, as another program, an
// older or newer game or a damaged disk could leave them: every column may get any of SQLite's
// kinds of value, whatever the table declares.
class FuzzRows {
 public:
  // Runs `insert` (with ?1 .. ?columns) once per row until the input runs out. A row SQLite
  // refuses (a NOT NULL column given NULL, say) is skipped.
  static void Write(const std::filesystem::path& file, const char* insert, int columns, FuzzBytes& bytes) {
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) {
      sqlite3_close(db);
      return;
    }
    sqlite3_stmt* statement = nullptr;
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    if (sqlite3_prepare_v2(db, insert, -1, &statement, nullptr) == SQLITE_OK) {
      while (!bytes.empty()) {
        for (int column = 1; column <= columns; ++column) Bind(statement, column, bytes);
        sqlite3_step(statement);
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
      }
    }
    sqlite3_finalize(statement);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
  }

  // One value: NULL, a small integer (the kinds, states and counts the tables use), any 64-bit
  // integer, any double, a text or a blob.
  static void Bind(sqlite3_stmt* statement, int column, FuzzBytes& bytes) {
    switch (bytes.Byte() % 6) {
      case 0:
        sqlite3_bind_null(statement, column);
        break;
      case 1:
        sqlite3_bind_int(statement, column, static_cast<std::int8_t>(bytes.Byte()));
        break;
      case 2:
        sqlite3_bind_int64(statement, column, bytes.Int64());
        break;
      case 3:
        sqlite3_bind_double(statement, column, bytes.Double());
        break;
      case 4: {
        const std::string text = bytes.Text();
        sqlite3_bind_text(statement, column, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        break;
      }
      default: {
        const std::string blob = bytes.Text();
        sqlite3_bind_blob(statement, column, blob.data(), static_cast<int>(blob.size()), SQLITE_TRANSIENT);
        break;
      }
    }
  }
};

}  // namespace tf
