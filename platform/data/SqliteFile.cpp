#include "platform/data/SqliteFile.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "platform/data/SqliteCheckpointer.h"

namespace tf {
namespace {
constexpr int kBusyTimeoutMs = 300;
constexpr int kCheckpointPages = 1000;  // SQLite's own default for its automatic checkpoint
constexpr int kLogLimitPages = 10 * kCheckpointPages;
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

SqliteFile::SqliteFile(std::filesystem::path file, std::string who, LogLine log)
    : file_(std::move(file)), who_(std::move(who)), log_(std::move(log)) {}

SqliteFile::~SqliteFile() { Close(); }

int SqliteFile::Attach(Table table) {
  tables_.emplace_back(nextHandle_, std::move(table));
  return nextHandle_++;
}

void SqliteFile::Detach(int handle) {
  std::erase_if(tables_, [handle](const auto& entry) { return entry.first == handle; });
}

void SqliteFile::Open() {
  std::error_code ec;
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
  if (ec) {
    Log(who_ + ": cannot create the folder of " + file_.string() + " (" + ec.message() + ")" + kMemoryMode);
    return;
  }
  int rc = HasForeignHeader(file_) ? SQLITE_NOTADB : OpenOnce();
  if (IsUnreadable(rc)) {
    Close();
    if (!MoveAside()) return;
    rc = OpenOnce();
  }
  if (rc != SQLITE_OK) {
    FallBackToMemory("open", rc);
    return;
  }
  sqlite3_wal_hook(db_, &SqliteFile::CommittedToLog, this);  // in place of the automatic checkpoint
}

// After each commit. The checkpointer's thread starts with the first full log, so a run that
// writes little has none. The log starts over only at a write that finds it all copied back;
// writes so steady that the checkpointer never catches up would grow it without end, so past
// kLogLimitPages the commit checkpoints itself, as SQLite's automatic checkpoint would (busy while
// the checkpointer runs: the next commit tries again).
int SqliteFile::CommittedToLog(void* self, sqlite3* db, const char*, int pages) {
  SqliteFile& file = *static_cast<SqliteFile*>(self);
  if (pages >= kLogLimitPages) {
    sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  } else if (pages >= kCheckpointPages) {
    if (!file.checkpointer_) file.checkpointer_ = std::make_unique<SqliteCheckpointer>(file.file_);
    file.checkpointer_->Request();
  }
  return SQLITE_OK;
}

int SqliteFile::OpenOnce() {
  int rc = sqlite3_open_v2(file_.string().c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) return rc;
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);
  // It reads the file header first: this is where a foreign file shows up.
  if ((rc = SetJournal(db_, durability_)) != SQLITE_OK) return rc;
  // IMMEDIATE takes the write lock at the start, so a busy file fails before body has run.
  if ((rc = begin_.Prepare(db_, "BEGIN IMMEDIATE")) != SQLITE_OK) return rc;
  if ((rc = commit_.Prepare(db_, "COMMIT")) != SQLITE_OK) return rc;
  for (auto& [handle, table] : tables_)
    if ((rc = table.open(db_)) != SQLITE_OK) return rc;
  return SQLITE_OK;
}

void SqliteFile::Close() {
  checkpointer_.reset();  // first: the main connection is then the last, and tidies the log away
  for (auto& [handle, table] : tables_)
    if (table.close) table.close();
  begin_.Reset();
  commit_.Reset();
  if (db_) sqlite3_close_v2(db_);  // rolls back a transaction still open
  db_ = nullptr;
}

// The -wal file goes along: left behind, SQLite could replay it into the fresh file.
bool SqliteFile::MoveAside() {
  const std::filesystem::path aside = AsideName(file_);
  std::error_code ec;
  std::filesystem::rename(file_, aside, ec);
  for (const char* suffix : {"-wal", "-shm"}) {
    if (ec) break;
    std::filesystem::rename(file_.string() + suffix, aside.string() + suffix, ec);
    if (ec == std::errc::no_such_file_or_directory) ec.clear();
  }
  if (ec) {
    Log(who_ + ": " + file_.string() + " is not a readable database and could not be moved aside (" + ec.message() +
        ")" + kMemoryMode);
    return false;
  }
  Log(who_ + ": " + file_.string() + " is not a readable database; moved it to " + aside.string() +
      " and started a fresh store");
  return true;
}

void SqliteFile::FallBackToMemory(const char* what, int rc) {
  const std::string reason = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
  Log(who_ + ": cannot " + what + " " + file_.string() + " (" + reason + ")" + kMemoryMode);
  Close();
}

void SqliteFile::Transaction(const std::function<void()>& body) {
  if (!db_ || inTransaction_) {
    body();
    return;
  }
  if (const int rc = Step(begin_); rc != SQLITE_DONE) {
    FallBackToMemory("begin a transaction in", rc);
    body();
    return;
  }
  inTransaction_ = true;
  try {
    body();
  } catch (...) {
    inTransaction_ = false;
    if (db_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
  inTransaction_ = false;
  if (!db_) return;  // a statement inside failed, and closing the file rolled it back
  if (const int rc = Step(commit_); rc != SQLITE_DONE) FallBackToMemory("commit to", rc);
}

int SqliteFile::Step(const SqliteStatement& statement) {
  const int rc = sqlite3_step(statement.get());
  sqlite3_reset(statement.get());
  return rc;
}

void SqliteFile::Log(const std::string& line) const {
  if (log_) log_(line);
}

}  // namespace tf
