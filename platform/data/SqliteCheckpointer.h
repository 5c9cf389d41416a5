#pragma once
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

struct sqlite3;

namespace tf {

// Copies a WAL database's log back into its main file (a passive checkpoint, with the syncs it
// takes) on a thread and a connection of its own, so a commit on the main thread never waits
// for the disk: SQLite's own automatic checkpoint would run inside the commit that fills the log
// and stall that frame for as long as a sync takes. A passive checkpoint takes no lock a writer
// needs; what it cannot copy yet it leaves for the next request.
//
// Requests made while one runs fold into one more. Destroying the checkpointer lets a running
// checkpoint finish, then closes its connection.
class SqliteCheckpointer {
 public:
  explicit SqliteCheckpointer(std::filesystem::path file);
  ~SqliteCheckpointer();
  SqliteCheckpointer(const SqliteCheckpointer&) = delete;
  SqliteCheckpointer& operator=(const SqliteCheckpointer&) = delete;

  // Any thread.
  void Request();

 private:
  void Loop();
  bool Open(sqlite3*& db) const;

  const std::filesystem::path file_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool requested_ = false;  // under mutex_
  bool stopping_ = false;   // under mutex_
  std::thread thread_;      // last: it starts once everything above exists
};

}  // namespace tf
