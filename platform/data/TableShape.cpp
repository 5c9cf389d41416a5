/*
 * Compares tables by what SQLite reports instead of parsing SQL. Of runs a CREATE statement in a
 * throwaway database and reads it back through the same Objects and Read that serve a real file,
 * so both shapes have the same form when Holds compares them. Read and Objects clear their output
 * first, but rows gathered before an error stay in it, so the result code must be checked.
 */
#include "platform/data/TableShape.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>

#include "platform/data/SqliteStatement.h"

namespace tf {
namespace {
constexpr const char* kColumns = "SELECT name, type, \"notnull\", dflt_value IS NOT NULL, pk FROM pragma_table_info(?1)";
// A bare underscore in LIKE matches any one character; escaped, it leaves a table named sqlitex in
// the list.
constexpr const char* kObjects = "SELECT type, name FROM sqlite_master WHERE name NOT LIKE 'sqlite\\_%' ESCAPE '\\'";

std::string Text(sqlite3_stmt* row, int column, int (*change)(int)) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  // An SQL NULL comes back as a null pointer and becomes an empty string.
  std::string value = text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(row, column))) : std::string();
  // The lambda takes unsigned char because tolower and toupper are undefined for the negative
  // values a signed char can hold.
  std::transform(value.begin(), value.end(), value.begin(),
                 [change](unsigned char c) { return static_cast<char>(change(c)); });
  return value;
}

std::string Lower(sqlite3_stmt* row, int column) { return Text(row, column, [](int c) { return std::tolower(c); }); }
std::string Upper(sqlite3_stmt* row, int column) { return Text(row, column, [](int c) { return std::toupper(c); }); }
}  // namespace

// Any failure yields a shape without columns, which Holds refuses as `ours`.
TableShape TableShape::Of(const std::string& createStatement) {
  TableShape shape;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_MEMORY, nullptr) == SQLITE_OK &&
      sqlite3_exec(db, createStatement.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK) {
    std::vector<Object> objects;
    if (Objects(db, objects) == SQLITE_OK && !objects.empty()) Read(db, objects.front().name, shape);
  }
  sqlite3_close_v2(db);
  return shape;
}

int TableShape::Read(sqlite3* db, const std::string& name, TableShape& shape) {
  shape.columns_.clear();
  SqliteStatement select;
  int rc = select.Prepare(db, kColumns);
  if (rc != SQLITE_OK) return rc;
  sqlite3_stmt* row = select.get();
  sqlite3_bind_text(row, 1, name.c_str(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
  while ((rc = sqlite3_step(row)) == SQLITE_ROW) {
    shape.columns_.push_back({.name = Lower(row, 0),
                              .type = Upper(row, 1),
                              .notNull = sqlite3_column_int(row, 2) != 0,
                              .hasDefault = sqlite3_column_int(row, 3) != 0,
                              .keyPosition = sqlite3_column_int(row, 4)});
  }
  // A table that does not exist gives no rows, so it ends as SQLITE_OK with no columns.
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int TableShape::Objects(sqlite3* db, std::vector<Object>& objects) {
  objects.clear();
  SqliteStatement select;
  int rc = select.Prepare(db, kObjects);
  if (rc != SQLITE_OK) return rc;
  while ((rc = sqlite3_step(select.get())) == SQLITE_ROW)
    objects.push_back({.type = Lower(select.get(), 0), .name = Lower(select.get(), 1)});
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

bool TableShape::Holds(const TableShape& ours) const {
  if (ours.columns_.empty()) return false;
  for (const Column& wanted : ours.columns_) {
    const Column* column = Find(wanted.name);
    if (!column || column->type != wanted.type || column->keyPosition != wanted.keyPosition) return false;
    if (column->notNull && !wanted.notNull) return false;
  }
  // An extra column `note TEXT NOT NULL` fails here, as our inserts would leave it unset; with a
  // non-null default it passes.
  return std::all_of(columns_.begin(), columns_.end(), [&ours](const Column& column) {
    return ours.Find(column.name) || (column.keyPosition == 0 && (!column.notNull || column.hasDefault));
  });
}

const TableShape::Column* TableShape::Find(const std::string& name) const {
  const auto it = std::find_if(columns_.begin(), columns_.end(), [&name](const Column& c) { return c.name == name; });
  return it == columns_.end() ? nullptr : &*it;
}

}  // namespace tf
