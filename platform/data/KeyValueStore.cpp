/*
 * Answers reads from a map in memory and mirrors each change to a SQLite table while its prepared
 * statements exist. Attaching registers open and close callbacks with the file; opening loads the
 * rows, then prepares the upsert and delete statements. A change runs its statement first and
 * updates the map afterwards, whether or not the statement succeeded, so reads see it even after
 * the file has fallen back to memory.
 */
#include "platform/data/KeyValueStore.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <optional>

#include "platform/data/SqliteFile.h"

namespace tf {
namespace {
constexpr const char* kTable = "entries";
constexpr const char* kSchema = "CREATE TABLE entries(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)";
constexpr const char* kSelectAll = "SELECT key, kind, value FROM entries";
// Kind and value are replaced together, so a key that changes kind keeps one row and no trace of
// the old kind.
constexpr const char* kUpsert =
    "INSERT INTO entries(key, kind, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
constexpr const char* kDelete = "DELETE FROM entries WHERE key = ?1";

// An empty view may carry a null pointer, which SQLite would bind as NULL, not as "".
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  // SQLITE_STATIC means SQLite keeps the pointer and makes no copy, so the text must stay alive
  // and unchanged until the statement has run and its bindings are cleared.
  sqlite3_bind_text(statement, index, text.empty() ? "" : text.data(), static_cast<int>(text.size()),
                    SQLITE_STATIC);
}

void BindValue(sqlite3_stmt* statement, int index, int value) { sqlite3_bind_int(statement, index, value); }
void BindValue(sqlite3_stmt* statement, int index, float value) {
  // Each finite float is exact as a double, so narrowing it again on load gives the same value.
  sqlite3_bind_double(statement, index, static_cast<double>(value));
}
void BindValue(sqlite3_stmt* statement, int index, const std::string& value) { BindText(statement, index, value); }

std::string ColumnText(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  // The byte count is asked for after the text, so it measures the UTF-8 form; using it keeps any
  // NUL bytes inside the text.
  return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(row, column))) : std::string();
}

// An int row holds an integer in int's range; a text, a fraction or a larger number put there by
// another hand reads as no value at all, so the game takes its default.
std::optional<int> ColumnInt(sqlite3_stmt* row, int column) {
  if (sqlite3_column_type(row, column) != SQLITE_INTEGER) return std::nullopt;
  // Read as 64 bits so the range check sees the real number: 2147483648 is refused here, where a
  // 32-bit read would cut it to a negative.
  const sqlite3_int64 value = sqlite3_column_int64(row, column);
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(value);
}

// SQLite stores a NaN as NULL. A number past float's range would not convert: no value.
std::optional<float> ColumnFloat(sqlite3_stmt* row, int column) {
  const int type = sqlite3_column_type(row, column);
  if (type == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
  if (type != SQLITE_FLOAT && type != SQLITE_INTEGER) return std::nullopt;
  const double value = sqlite3_column_double(row, column);
  // Infinities pass, since a float can hold them; a finite 1e39 is refused.
  if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(value);
}
}  // namespace

KeyValueStore::KeyValueStore(std::filesystem::path file, LogLine log)
    : file_(std::make_shared<SqliteFile>(std::move(file), "KeyValueStore", std::move(log))) {
  // The table must be registered before the file opens, so that its open callback can load the
  // rows.
  Attach();
  file_->Open();
}

KeyValueStore::KeyValueStore(std::shared_ptr<SqliteFile> file) : file_(std::move(file)) { Attach(); }

KeyValueStore::~KeyValueStore() {
  CloseTable();
  file_->Detach(table_);
}

void KeyValueStore::Attach() {
  // Both callbacks capture this, so the store must stay at one address and detach before it goes
  // away.
  table_ = file_->Attach({.name = kTable,
                          .schema = kSchema,
                          .open = [this](sqlite3* db) { return OpenTable(db); },
                          .close = [this] { CloseTable(); }});
}

int KeyValueStore::OpenTable(sqlite3* db) {
  // Rows are loaded with emplace, which never overwrites, so values left from an earlier open
  // would win over the file's.
  values_.clear();
  int rc = LoadAll(db);
  if (rc != SQLITE_OK) return rc;
  if ((rc = upsert_.Prepare(db, kUpsert)) != SQLITE_OK) return rc;
  return delete_.Prepare(db, kDelete);
}

// Reads every page of the table, so a damaged file is caught at open rather than mid-game.
int KeyValueStore::LoadAll(sqlite3* db) {
  SqliteStatement select;
  int rc = select.Prepare(db, kSelectAll);
  if (rc != SQLITE_OK) return rc;
  while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) LoadRow(select.get());
  // Stepping ends with SQLITE_DONE when every row was read; any other code, such as one for a
  // damaged page, goes back to the caller as the failure.
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// A row whose value does not fit its kind adds nothing to the map, so its key reads as absent,
// while the row itself stays in the table until that key is set or deleted.
void KeyValueStore::LoadRow(sqlite3_stmt* row) {
  std::string key = ColumnText(row, 0);
  switch (static_cast<Kind>(sqlite3_column_int(row, 1))) {
    case Kind::Int:
      if (const std::optional<int> value = ColumnInt(row, 2)) values_.emplace(std::move(key), Value(*value));
      break;
    case Kind::Float:
      if (const std::optional<float> value = ColumnFloat(row, 2)) values_.emplace(std::move(key), Value(*value));
      break;
    case Kind::String:
      values_.emplace(std::move(key), Value(ColumnText(row, 2)));
      break;
    default:  // a kind from a later version: leave the row alone
      break;
  }
}

void KeyValueStore::CloseTable() {
  upsert_.Reset();
  delete_.Reset();
}

void KeyValueStore::Run(sqlite3_stmt* statement, const char* what) {
  const int rc = sqlite3_step(statement);
  if (rc != SQLITE_DONE) {
    file_->FallBackToMemory(what, rc);  // finalizes the statement
    // The statement is gone by now, so the reset below must not be reached.
    return;
  }
  // Without a reset, the next bind on this statement would be refused as misuse.
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);  // the bound texts point into the caller's views
}

// The order matters: the statement is bound to the text inside value, so value may be moved into
// the map only once Run has finished with it.
void KeyValueStore::Write(std::string_view key, Value value) {
  if (upsert_) {
    sqlite3_stmt* statement = upsert_.get();
    BindText(statement, 1, key);
    // The variant's index is the stored kind: a float is alternative 1 and is written as
    // Kind::Float.
    sqlite3_bind_int(statement, 2, static_cast<int>(value.index()));
    std::visit([statement](const auto& typed) { BindValue(statement, 3, typed); }, value);
    Run(statement, "write to");
  }
  // Looking up by view first means a key string is built only for a new key.
  if (auto it = values_.find(key); it != values_.end()) {
    it->second = std::move(value);
  } else {
    values_.emplace(std::string(key), std::move(value));
  }
}

const std::filesystem::path& KeyValueStore::path() const { return file_->path(); }

void KeyValueStore::SetInt(std::string_view key, int value) { Write(key, Value(value)); }
void KeyValueStore::SetFloat(std::string_view key, float value) { Write(key, Value(value)); }
void KeyValueStore::SetString(std::string_view key, std::string_view value) {
  Write(key, Value(std::string(value)));
}

void KeyValueStore::DeleteKey(std::string_view key) {
  if (delete_) {
    // Deleting a key with no row still ends in SQLITE_DONE, so it is not taken for a failure.
    BindText(delete_.get(), 1, key);
    Run(delete_.get(), "delete from");
  }
  if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
}

template <class T>
const T* KeyValueStore::Find(std::string_view key) const {
  // Null covers both a missing key and one of another kind: after SetString("n", "5"), GetInt("n",
  // 7) gives 7, with no conversion. The pointer is into the map, so the getters copy from it at
  // once.
  const auto it = values_.find(key);
  return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

int KeyValueStore::GetInt(std::string_view key, int defaultValue) const {
  const int* value = Find<int>(key);
  return value ? *value : defaultValue;
}

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) const {
  const float* value = Find<float>(key);
  return value ? *value : defaultValue;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const std::string* value = Find<std::string>(key);
  // A stored empty text gives a non-null pointer, so it is returned as it is and the default is
  // not used.
  return value ? *value : std::string(defaultValue);
}

// True for a key of whichever kind, so a getter of another kind can still give its default.
bool KeyValueStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

std::vector<KeyValueStore::Entry> KeyValueStore::All() const {
  std::vector<Entry> entries;
  entries.reserve(values_.size());
  for (const auto& [key, value] : values_) {
    Entry entry;
    entry.key = key;
    // Only the field matching the kind is filled; the other two keep their zero or empty defaults.
    entry.kind = static_cast<Kind>(value.index());
    if (const int* i = std::get_if<int>(&value)) entry.intValue = *i;
    if (const float* f = std::get_if<float>(&value)) entry.floatValue = *f;
    if (const std::string* s = std::get_if<std::string>(&value)) entry.stringValue = *s;
    entries.push_back(std::move(entry));
  }
  return entries;
}

}  // namespace tf
