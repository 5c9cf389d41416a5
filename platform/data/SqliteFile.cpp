#include "platform/data/SqliteFile.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "platform/data/SqliteCheckpointer.h"
#include "platform/data/StorePath.h"
#include "platform/data/TableShape.h"

namespace tf {
namespace {
constexpr int kBusyTimeoutMs = 300;
constexpr int kCheckpointPages = 1000;  // SQLite's own default for its automatic checkpoint
constexpr int kLogLimitPages = 10 * kCheckpointPages;
constexpr const char* kMemoryMode = "; keeping values in memory for this run";
constexpr const char* kChangesInMemory = ", keeping changes in memory for this run";
constexpr int kOtherShape = -1;  // not an SQLite code: a database, but not one of ours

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

// Where the file or its folder refuses writes: what is there can still be read.
bool CannotWrite(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_CANTOPEN || primary == SQLITE_READONLY || primary == SQLITE_PERM;
}

// A URI, so that SQLite takes the query; every byte but the plainest is escaped.
std::string FileUri(const std::filesystem::path& file, const char* query) {
  std::error_code ec;
  std::filesystem::path absolute = std::filesystem::absolute(file, ec);
  if (ec) absolute = file;
  std::string uri = "file://";
  for (const unsigned char c : absolute.lexically_normal().string()) {
    if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_' || c == '~') {
      uri += static_cast<char>(c);
    } else {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", c);
      uri += escaped;
    }
  }
  return uri + "?" + query;
}

// Why an existing file or folder refuses writes (an immutable file, a read-only mount, another
// user's file), or 0 when it takes them or is not there.
int WriteRefusal(const std::filesystem::path& path) {
  if (::access(path.c_str(), W_OK) == 0) return 0;
  return errno == ENOENT ? 0 : errno;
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

// SQLite's settings for the whole process, before its first connection (later, SQLite ignores
// them): no memory statistics, which lock around every allocation and which nobody reads, and
// no page cache made in bulk with each connection, which costs a short run more than it saves
// on a store of a few pages.
void ConfigureSqliteOnce() {
  static const bool configured = [] {
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    sqlite3_config(SQLITE_CONFIG_PAGECACHE, nullptr, 0, 0);
    return true;
  }();
  (void)configured;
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
  if (const std::string problem = StorePath::Problem(file_); !problem.empty()) {
    Log(who_ + ": " + file_.string() + " " + problem + kMemoryMode);
    return;
  }
  if (!MakeFolder()) return;
  // SQLite would open a file that refuses writes to read only all by itself, and make its -wal
  // and -shm files beside it; such a file goes straight to reading, and nothing is made.
  const int refusal = WriteRefusal(file_);
  int rc = HasForeignHeader(file_) ? SQLITE_NOTADB : refusal != 0 ? SQLITE_READONLY : OpenOnce(Access::ReadWrite);
  std::error_code ec;
  if (CannotWrite(rc) && std::filesystem::is_regular_file(file_, ec)) {
    OpenToRead(refusal != 0 ? std::strerror(refusal) : FolderRefusal(rc));
    return;
  }
  if (IsUnreadable(rc) || rc == kOtherShape) {
    Close();
    if (!MoveAside(rc == kOtherShape ? " (it holds tables of another shape)" : "")) return;
    rc = OpenOnce(Access::ReadWrite);
  }
  if (rc != SQLITE_OK) {
    FallBackToMemory("open", rc);
    return;
  }
  sqlite3_wal_hook(db_, &SqliteFile::CommittedToLog, this);  // in place of the automatic checkpoint
}

bool SqliteFile::MakeFolder() {
  std::error_code ec;
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
  if (ec) Log(who_ + ": cannot create the folder of " + file_.string() + " (" + ec.message() + ")" + kMemoryMode);
  return !ec;
}

// A file that stands there but cannot be written: the tables read what it holds, and it closes
// again. One we may not write is never moved aside, whatever it holds.
void SqliteFile::OpenToRead(const std::string& why) {
  Close();
  if (const int rc = OpenOnce(Access::ReadOnly); rc == kOtherShape || IsUnreadable(rc)) {
    Close();
    Log(who_ + ": " + file_.string() + " is not a readable database" +
        (rc == kOtherShape ? " (it holds tables of another shape)" : "") + " and cannot be written (" + why +
        "), so it stays as it is" + kMemoryMode);
    return;
  } else if (rc != SQLITE_OK) {
    FallBackToMemory("read", rc);
    return;
  }
  Close();
  Log(who_ + ": cannot write to " + file_.string() + " (" + why + "); read what it holds" + kChangesInMemory);
}

// The file takes writes, but SQLite could not write beside it: its folder, most likely.
std::string SqliteFile::FolderRefusal(int rc) const {
  const std::filesystem::path folder = file_.has_parent_path() ? file_.parent_path() : std::filesystem::path(".");
  if (const int refusal = WriteRefusal(folder); refusal != 0) return std::string("its folder: ") + std::strerror(refusal);
  return Reason(rc);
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

int SqliteFile::OpenOnce(Access access) {
  int rc = OpenConnection(access);
  if (rc != SQLITE_OK) return rc;
  std::vector<bool> missing;
  if ((rc = CheckShape(missing)) != SQLITE_OK) return rc;
  if (access == Access::ReadWrite) {
    // SQLite opens a file it may not write to read only, without a word.
    if (sqlite3_db_readonly(db_, "main") == 1) return SQLITE_READONLY;
    if ((rc = PrepareToWrite(missing)) != SQLITE_OK) return rc;
  }
  for (size_t i = 0; i < tables_.size(); ++i) {
    if (access == Access::ReadOnly && missing[i]) continue;  // it keeps nothing yet
    if ((rc = tables_[i].second.open(db_)) != SQLITE_OK) return rc;
  }
  return SQLITE_OK;
}

// Read as immutable, SQLite touches nothing, not even a -shm file, but it skips a -wal or
// -journal file that a crash left beside the store: then it reads in plain read-only mode
// first, which needs the -shm file there or a folder to make it in.
int SqliteFile::OpenConnection(Access access) {
  ConfigureSqliteOnce();
  if (access == Access::ReadWrite) {
    int rc = sqlite3_open_v2(file_.string().c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    if (rc == SQLITE_OK) rc = SetLocking(db_, durability_);
    return rc;
  }
  std::error_code ec;
  const bool leftOver = std::filesystem::exists(file_.string() + "-wal", ec) ||
                        std::filesystem::exists(file_.string() + "-journal", ec);
  int rc = SQLITE_CANTOPEN;
  for (const char* query : {leftOver ? "mode=ro" : "immutable=1", "immutable=1"}) {
    Close();
    rc = sqlite3_open_v2(FileUri(file_, query).c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    if (rc == SQLITE_OK) {
      sqlite3_busy_timeout(db_, kBusyTimeoutMs);
      rc = sqlite3_exec(db_, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    }
    if ((rc & 0xff) != SQLITE_CANTOPEN) return rc;
  }
  return rc;
}

// The first read of the file: this is also where a file that is no database shows up.
// `missing[i]` tells whether the i-th table is still to be made.
int SqliteFile::CheckShape(std::vector<bool>& missing) const {
  std::vector<TableShape::Object> objects;
  int rc = TableShape::Objects(db_, objects);
  if (rc != SQLITE_OK) return rc;
  const bool holdsTables =
      std::any_of(objects.begin(), objects.end(), [](const TableShape::Object& o) { return o.type == "table"; });
  bool holdsOurs = false;
  missing.assign(tables_.size(), true);
  for (size_t i = 0; i < tables_.size(); ++i) {
    const Table& table = tables_[i].second;
    const auto it = std::find_if(objects.begin(), objects.end(),
                                 [&table](const TableShape::Object& o) { return o.name == table.name; });
    if (it == objects.end()) continue;
    if (it->type != "table") return kOtherShape;  // an index or a view in our table's place
    TableShape shape;
    if ((rc = TableShape::Read(db_, table.name, shape)) != SQLITE_OK) return rc;
    if (!shape.Holds(TableShape::Of(table.schema))) return kOtherShape;
    missing[i] = false;
    holdsOurs = true;
  }
  return holdsTables && !holdsOurs ? kOtherShape : SQLITE_OK;
}

int SqliteFile::PrepareToWrite(const std::vector<bool>& missing) {
  // The log mode only when the file does not keep it already, and syncs as the store's
  // durability needs (SqliteDurability).
  int rc = SetJournal(db_, durability_);
  for (size_t i = 0; i < tables_.size() && rc == SQLITE_OK; ++i)
    if (missing[i]) rc = sqlite3_exec(db_, tables_[i].second.schema.c_str(), nullptr, nullptr, nullptr);
  // IMMEDIATE takes the write lock at the start, so a busy file fails before body has run.
  if (rc == SQLITE_OK) rc = begin_.Prepare(db_, "BEGIN IMMEDIATE");
  if (rc == SQLITE_OK) rc = commit_.Prepare(db_, "COMMIT");
  return rc;
}

// SQLite's words for the failure; none when it quietly opened the file read only.
std::string SqliteFile::Reason(int rc) const {
  return db_ && sqlite3_errcode(db_) != SQLITE_OK ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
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
bool SqliteFile::MoveAside(const std::string& why) {
  const std::filesystem::path aside = AsideName(file_);
  std::error_code ec;
  std::filesystem::rename(file_, aside, ec);
  for (const char* suffix : {"-wal", "-shm"}) {
    if (ec) break;
    std::filesystem::rename(file_.string() + suffix, aside.string() + suffix, ec);
    if (ec == std::errc::no_such_file_or_directory) ec.clear();
  }
  if (ec) {
    Log(who_ + ": " + file_.string() + " is not a readable database" + why + " and could not be moved aside (" +
        ec.message() + ")" + kMemoryMode);
    return false;
  }
  Log(who_ + ": " + file_.string() + " is not a readable database" + why + "; moved it to " + aside.string() +
      " and started a fresh store");
  return true;
}

void SqliteFile::FallBackToMemory(const char* what, int rc) {
  Log(who_ + ": cannot " + what + " " + file_.string() + " (" + Reason(rc) + ")" + kMemoryMode);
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
