#include "platform/data/SqliteCheckpointer.h"

#include <sqlite3.h>

namespace tf {

SqliteCheckpointer::SqliteCheckpointer(std::filesystem::path file)
    : file_(std::move(file)), thread_([this] { Loop(); }) {}

SqliteCheckpointer::~SqliteCheckpointer() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void SqliteCheckpointer::Request() {
  {
    std::lock_guard lock(mutex_);
    requested_ = true;
  }
  wake_.notify_one();
}

// A connection checkpoints a WAL file only once it has read from it: a fresh one has not yet
// found that the file is in WAL mode, and its checkpoint does nothing.
bool SqliteCheckpointer::Open(sqlite3*& db) const {
  if (sqlite3_open_v2(file_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK &&
      sqlite3_exec(db, "PRAGMA schema_version", nullptr, nullptr, nullptr) == SQLITE_OK)
    return true;
  sqlite3_close_v2(db);
  db = nullptr;
  return false;
}

// The connection opens with the first request and stays for the next ones. A checkpoint that
// fails (the file went away, the disk is full) is only tried again at the next request: the
// log keeps every commit meanwhile, and the main connection reports its own failures.
void SqliteCheckpointer::Loop() {
  sqlite3* db = nullptr;
  for (;;) {
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return requested_ || stopping_; });
      if (stopping_) break;
      requested_ = false;
    }
    if (!db && !Open(db)) continue;
    sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  }
  sqlite3_close_v2(db);
}

}  // namespace tf
