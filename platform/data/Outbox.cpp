#include "platform/data/Outbox.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>
#include <random>

#include "platform/base/SaturatingAdd.h"
#include "platform/data/SqliteFile.h"

namespace tf {
namespace {
constexpr const char* kTable = "outbox";
constexpr const char* kSchema =
    "CREATE TABLE outbox(id INTEGER PRIMARY KEY, key TEXT NOT NULL, url TEXT NOT NULL, body TEXT, "
    "state INTEGER NOT NULL, attempts INTEGER NOT NULL, last_status INTEGER NOT NULL, queued_at INTEGER NOT NULL)";
constexpr const char* kSelectQueued =
    "SELECT id, key, url, body, attempts, last_status FROM outbox WHERE state = 0 ORDER BY id";
constexpr const char* kSelectCounts = "SELECT coalesce(max(id), 0), count(CASE WHEN state = 2 THEN 1 END) FROM outbox";
constexpr const char* kInsert =
    "INSERT INTO outbox(id, key, url, body, state, attempts, last_status, queued_at) VALUES(?1, ?2, ?3, ?4, 0, 0, 0, "
    "?5)";
// A delivered row lets go of its body.
constexpr const char* kUpdate =
    "UPDATE outbox SET state = ?2, attempts = ?3, last_status = ?4, body = CASE WHEN ?2 = 1 THEN NULL ELSE body END "
    "WHERE id = ?1";
// Ids past this are numbered again at open (there are 2^62 of them left before the end).
constexpr std::int64_t kRenumberAbove = std::int64_t{1} << 62;
// Through a copy, so no new id ever meets an old one on the way.
constexpr const char* kRenumber =
    "BEGIN; CREATE TEMP TABLE renumbered AS SELECT row_number() OVER (ORDER BY id) AS id, key, url, body, state, "
    "attempts, last_status, queued_at FROM outbox; DELETE FROM outbox; "
    "INSERT INTO outbox(id, key, url, body, state, attempts, last_status, queued_at) SELECT * FROM renumbered; "
    "DROP TABLE renumbered; COMMIT;";

std::string ColumnText(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(row, column))) : std::string();
}

void BindText(sqlite3_stmt* statement, int index, const std::string& text) {
  sqlite3_bind_text(statement, index, text.c_str(), static_cast<int>(text.size()), SQLITE_STATIC);
}

// Not the game's seeded source: two runs on one seed must still never share a key.
std::string NewKey() {
  static thread_local std::random_device entropy;
  char text[33];
  std::snprintf(text, sizeof text, "%08x%08x%08x%08x", entropy(), entropy(), entropy(), entropy());
  return text;
}

std::int64_t NowUtcMilliseconds() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}
}  // namespace

Outbox::Outbox(std::shared_ptr<SqliteFile> file) : file_(std::move(file)) {
  table_ = file_->Attach({.name = kTable,
                          .schema = kSchema,
                          .open = [this](sqlite3* db) { return OpenTable(db); },
                          .close = [this] { CloseTable(); }});
}

Outbox::~Outbox() {
  CloseTable();
  file_->Detach(table_);
}

int Outbox::OpenTable(sqlite3* db) {
  queued_.clear();
  refused_ = 0;
  lastId_ = 0;
  // A body cleared on delivery is overwritten on its page, where it costs no extra write.
  int rc = sqlite3_exec(db, "PRAGMA secure_delete = FAST", nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK) rc = Load(db);
  if (rc == SQLITE_OK && lastId_ > kRenumberAbove) {
    // Only a damaged or hostile file comes near the end of the ids: number the rows again from
    // 1 in the same order, so every later post still comes after them.
    if (sqlite3_exec(db, kRenumber, nullptr, nullptr, nullptr) == SQLITE_OK) {
      queued_.clear();
      rc = Load(db);
    } else if (!sqlite3_get_autocommit(db)) {
      sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);  // a file that refuses writes keeps its ids
    }
  }
  if (rc == SQLITE_OK) rc = insert_.Prepare(db, kInsert);
  if (rc == SQLITE_OK) rc = update_.Prepare(db, kUpdate);
  return rc;
}

int Outbox::Load(sqlite3* db) {
  SqliteStatement select;
  int rc = select.Prepare(db, kSelectQueued);
  if (rc != SQLITE_OK) return rc;
  while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
    sqlite3_stmt* row = select.get();
    queued_.push_back({.id = sqlite3_column_int64(row, 0),
                       .key = ColumnText(row, 1),
                       .url = ColumnText(row, 2),
                       .body = ColumnText(row, 3),
                       .attempts = sqlite3_column_int(row, 4),
                       .lastStatus = sqlite3_column_int(row, 5)});
  }
  if (rc != SQLITE_DONE) return rc;
  if ((rc = select.Prepare(db, kSelectCounts)) != SQLITE_OK) return rc;
  if ((rc = sqlite3_step(select.get())) != SQLITE_ROW) return rc;
  lastId_ = sqlite3_column_int64(select.get(), 0);
  refused_ = sqlite3_column_int(select.get(), 1);
  return SQLITE_OK;
}

void Outbox::CloseTable() {
  insert_.Reset();
  update_.Reset();
}

void Outbox::Run(sqlite3_stmt* statement, const char* what) {
  const int rc = sqlite3_step(statement);
  if (rc != SQLITE_DONE) {
    file_->FallBackToMemory(what, rc);  // finalizes the statement
    return;
  }
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);  // the bound texts belong to the entries
}

std::int64_t Outbox::Queue(std::string url, std::string body, const std::function<void()>& alongside) {
  // At the very end of the ids (a file that could not be numbered again) the insert fails on
  // the key and the post stays in memory, rather than the id wrapping below the others.
  if (lastId_ < std::numeric_limits<std::int64_t>::max()) ++lastId_;
  queued_.push_back({.id = lastId_, .key = NewKey(), .url = std::move(url), .body = std::move(body)});
  const Entry& entry = queued_.back();
  file_->Transaction([&] {
    if (alongside) alongside();
    Insert(entry);
  });
  // Any failure on the way closes the file, so a file still open holds the entry.
  queued_.back().onDisk = file_->db() != nullptr;
  return queued_.back().id;
}

int Outbox::queuedInMemoryCount() const {
  return static_cast<int>(std::count_if(queued_.begin(), queued_.end(), [](const Entry& e) { return !e.onDisk; }));
}

void Outbox::Insert(const Entry& entry) {
  if (!insert_) return;  // in memory
  sqlite3_stmt* statement = insert_.get();
  sqlite3_bind_int64(statement, 1, entry.id);
  BindText(statement, 2, entry.key);
  BindText(statement, 3, entry.url);
  BindText(statement, 4, entry.body);
  sqlite3_bind_int64(statement, 5, NowUtcMilliseconds());
  Run(statement, "write to");
}

void Outbox::Answered(std::int64_t id, State state, int status) {
  const auto it = std::find_if(queued_.begin(), queued_.end(), [id](const Entry& entry) { return entry.id == id; });
  if (it == queued_.end()) return;
  it->attempts = SaturatingAdd(it->attempts, 1);
  it->lastStatus = status;
  if (update_) {
    sqlite3_stmt* statement = update_.get();
    sqlite3_bind_int64(statement, 1, id);
    sqlite3_bind_int(statement, 2, static_cast<int>(state));
    sqlite3_bind_int(statement, 3, it->attempts);
    sqlite3_bind_int(statement, 4, status);
    Run(statement, "write to");
  }
  if (state == State::Refused) ++refused_;
  if (state != State::Queued) queued_.erase(it);
}

}  // namespace tf
