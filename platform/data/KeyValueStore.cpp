#include "platform/data/KeyValueStore.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <limits>
#include <system_error>

namespace tf {
namespace {
constexpr int kBusyTimeoutMs = 300;
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS entries(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)";
constexpr const char* kSelectAll = "SELECT key, kind, value FROM entries";
constexpr const char* kUpsert =
    "INSERT INTO entries(key, kind, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
constexpr const char* kDelete = "DELETE FROM entries WHERE key = ?1";
constexpr const char* kMemoryMode = "; keeping values in memory for this run";

// SQLite rewrites the -wal and -shm files while it discovers that the main file is foreign, so a
// file that does not even start like a database is moved aside before SQLite ever opens it.
bool HasForeignHeader(const std::filesystem::path& file) {
  static constexpr char kHeader[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f', 'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};
  std::FILE* in = std::fopen(file.string().c_str(), "rb");
  if (in == nullptr) return false;
  char header[sizeof kHeader] = {};
  const size_t got = std::fread(header, 1, sizeof header, in);
  std::fclose(in);
  if (got == 0) return false;  // an empty file is a fresh database to SQLite
  return got < sizeof header || std::memcmp(header, kHeader, sizeof header) != 0;
}

bool IsUnreadable(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// An empty view may carry a null pointer, which SQLite would bind as NULL, not as "".
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  sqlite3_bind_text(statement, index, text.empty() ? "" : text.data(), static_cast<int>(text.size()),
                    SQLITE_STATIC);
}

void BindValue(sqlite3_stmt* statement, int index, int value) { sqlite3_bind_int(statement, index, value); }
void BindValue(sqlite3_stmt* statement, int index, float value) {
  sqlite3_bind_double(statement, index, static_cast<double>(value));
}
void BindValue(sqlite3_stmt* statement, int index, const std::string& value) { BindText(statement, index, value); }

std::string ColumnText(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(row, column))) : std::string();
}

// SQLite stores a NaN as NULL.
float ColumnFloat(sqlite3_stmt* row, int column) {
  if (sqlite3_column_type(row, column) == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
  return static_cast<float>(sqlite3_column_double(row, column));
}

std::string UtcStamp() {
  using namespace std::chrono;
  const auto now = floor<seconds>(system_clock::now());
  const auto today = floor<days>(now);
  const year_month_day date{today};
  const hh_mm_ss time{now - today};
  char text[80];
  std::snprintf(text, sizeof text, "%04d%02u%02uT%02d%02d%02d", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                static_cast<int>(time.seconds().count()));
  return text;
}

// Never reuses a name: an earlier moved-aside file from the same second must survive.
std::filesystem::path AsideName(const std::filesystem::path& file) {
  const std::string base = file.string() + ".corrupt-" + UtcStamp();
  std::filesystem::path candidate = base;
  std::error_code ec;
  for (int n = 1; std::filesystem::exists(std::filesystem::symlink_status(candidate, ec)); ++n) {
    candidate = base + "-" + std::to_string(n);
  }
  return candidate;
}
}  // namespace

void KeyValueStore::CloseDatabase::operator()(sqlite3* db) const { sqlite3_close_v2(db); }
void KeyValueStore::FinalizeStatement::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

KeyValueStore::KeyValueStore(std::filesystem::path file, LogLine log)
    : file_(std::move(file)), log_(std::move(log)) {
  std::error_code ec;
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
  if (ec) {
    Log("KeyValueStore: cannot create the folder of " + file_.string() + " (" + ec.message() + ")" + kMemoryMode);
    return;
  }
  int rc = HasForeignHeader(file_) ? SQLITE_NOTADB : Open();
  if (IsUnreadable(rc)) {
    Close();
    if (!MoveAside()) return;
    rc = Open();
  }
  if (rc != SQLITE_OK) FallBackToMemory("open", rc);
}

KeyValueStore::~KeyValueStore() { Close(); }

int KeyValueStore::Open() {
  values_.clear();
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(file_.string().c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  db_.reset(db);
  if (rc != SQLITE_OK) return rc;
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  // The first statement reads the file header: this is where a foreign file shows up.
  const std::string pragmas =
      std::string("PRAGMA journal_mode=") + kJournalMode + "; PRAGMA synchronous=" + kSynchronous + ";";
  if ((rc = sqlite3_exec(db, pragmas.c_str(), nullptr, nullptr, nullptr)) != SQLITE_OK) return rc;
  if ((rc = sqlite3_exec(db, kCreateTable, nullptr, nullptr, nullptr)) != SQLITE_OK) return rc;
  if ((rc = LoadAll()) != SQLITE_OK) return rc;
  if ((rc = Prepare(kUpsert, upsert_)) != SQLITE_OK) return rc;
  return Prepare(kDelete, delete_);
}

int KeyValueStore::Prepare(const char* sql, Statement& statement) {
  sqlite3_stmt* prepared = nullptr;
  const int rc = sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &prepared, nullptr);
  statement.reset(prepared);
  return rc;
}

// Reads every page of the table, so a damaged file is caught at open rather than mid-game.
int KeyValueStore::LoadAll() {
  Statement select;
  int rc = Prepare(kSelectAll, select);
  if (rc != SQLITE_OK) return rc;
  while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) LoadRow(select.get());
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

void KeyValueStore::LoadRow(sqlite3_stmt* row) {
  std::string key = ColumnText(row, 0);
  switch (static_cast<Kind>(sqlite3_column_int(row, 1))) {
    case Kind::Int:
      values_.emplace(std::move(key), Value(sqlite3_column_int(row, 2)));
      break;
    case Kind::Float:
      values_.emplace(std::move(key), Value(ColumnFloat(row, 2)));
      break;
    case Kind::String:
      values_.emplace(std::move(key), Value(ColumnText(row, 2)));
      break;
    default:  // a kind from a later version: leave the row alone
      break;
  }
}

void KeyValueStore::Close() {
  upsert_.reset();
  delete_.reset();
  db_.reset();
}

// The -wal file goes along: left behind, SQLite could replay it into the fresh store.
bool KeyValueStore::MoveAside() {
  const std::filesystem::path aside = AsideName(file_);
  std::error_code ec;
  std::filesystem::rename(file_, aside, ec);
  for (const char* suffix : {"-wal", "-shm"}) {
    if (ec) break;
    std::filesystem::rename(file_.string() + suffix, aside.string() + suffix, ec);
    if (ec == std::errc::no_such_file_or_directory) ec.clear();
  }
  if (ec) {
    Log("KeyValueStore: " + file_.string() + " is not a readable database and could not be moved aside (" +
        ec.message() + ")" + kMemoryMode);
    return false;
  }
  Log("KeyValueStore: " + file_.string() + " is not a readable database; moved it to " + aside.string() +
      " and started a fresh store");
  return true;
}

void KeyValueStore::FallBackToMemory(const char* what, int rc) {
  const std::string reason = db_ ? sqlite3_errmsg(db_.get()) : sqlite3_errstr(rc);
  Log(std::string("KeyValueStore: cannot ") + what + " " + file_.string() + " (" + reason + ")" + kMemoryMode);
  Close();
}

void KeyValueStore::Run(sqlite3_stmt* statement, const char* what) {
  const int rc = sqlite3_step(statement);
  if (rc != SQLITE_DONE) {
    FallBackToMemory(what, rc);  // finalizes the statement
    return;
  }
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);  // the bound texts point into the caller's views
}

void KeyValueStore::Write(std::string_view key, Value value) {
  if (upsert_) {
    sqlite3_stmt* statement = upsert_.get();
    BindText(statement, 1, key);
    sqlite3_bind_int(statement, 2, static_cast<int>(value.index()));
    std::visit([statement](const auto& typed) { BindValue(statement, 3, typed); }, value);
    Run(statement, "write to");
  }
  if (auto it = values_.find(key); it != values_.end()) {
    it->second = std::move(value);
  } else {
    values_.emplace(std::string(key), std::move(value));
  }
}

void KeyValueStore::SetInt(std::string_view key, int value) { Write(key, Value(value)); }
void KeyValueStore::SetFloat(std::string_view key, float value) { Write(key, Value(value)); }
void KeyValueStore::SetString(std::string_view key, std::string_view value) {
  Write(key, Value(std::string(value)));
}

void KeyValueStore::DeleteKey(std::string_view key) {
  if (delete_) {
    BindText(delete_.get(), 1, key);
    Run(delete_.get(), "delete from");
  }
  if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
}

template <class T>
const T* KeyValueStore::Find(std::string_view key) const {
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
  return value ? *value : std::string(defaultValue);
}

bool KeyValueStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

std::vector<KeyValueStore::Entry> KeyValueStore::All() const {
  std::vector<Entry> entries;
  entries.reserve(values_.size());
  for (const auto& [key, value] : values_) {
    Entry entry;
    entry.key = key;
    entry.kind = static_cast<Kind>(value.index());
    if (const int* i = std::get_if<int>(&value)) entry.intValue = *i;
    if (const float* f = std::get_if<float>(&value)) entry.floatValue = *f;
    if (const std::string* s = std::get_if<std::string>(&value)) entry.stringValue = *s;
    entries.push_back(std::move(entry));
  }
  return entries;
}

void KeyValueStore::Log(const std::string& line) const {
  if (log_) log_(line);
}

}  // namespace tf
