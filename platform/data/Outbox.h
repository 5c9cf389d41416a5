#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "platform/data/SqliteStatement.h"

struct sqlite3;
struct sqlite3_stmt;

namespace tf {

class SqliteFile;

// The form posts the game has asked for and their fate, as a table of the store's database:
// a post is queued together with what pays for it, and no crash, kill or restart loses it.
//
// Every entry has an id (the order of queuing; never reused, since no row is ever deleted), a
// key (128 random bits in hex from the system's entropy, made at queue time: the same on every
// attempt, so an endpoint can drop a second copy), its address and body, a state, the number of
// attempts that ended (one cut short by a kill is not counted), the last HTTP status (0 when no
// answer came) and when it was queued (UTC milliseconds since 1970). A delivered entry keeps no
// body: nothing the player typed stays once the endpoint has it. A refused entry keeps its body,
// and is never dropped.
//
// The queued entries are also held in memory, oldest first (loaded at open), so the game never
// waits on a read. Writes commit before they return, as the store's do (KeyValueStore.h: WAL,
// synchronous=NORMAL, so a killed process loses no write that returned). When the file cannot
// be used (or can only be read) the outbox carries on in memory for the run, as the store does
// (SqliteFile.h): what it read is still sent, and what is queued then is sent this run but
// never reported as on disk (Entry::onDisk).
//
// Knows nothing of HTTP: the sender (OutboxSender) decides what an answer means. Main thread
// only. One outbox per file per process.
class Outbox {
 public:
  // The numbers are written to disk: never renumber.
  enum class State { Queued = 0, Delivered = 1, Refused = 2 };
  struct Entry {
    std::int64_t id = 0;
    std::string key;
    std::string url;
    std::string body;
    int attempts = 0;
    int lastStatus = 0;
    // False for a post queued while the file could not be written (read only, or given up for
    // the run): it is sent all the same, but lost if the game ends before it is delivered.
    bool onDisk = true;
  };

  // A table of the shared file, which the caller opens once every table has attached.
  explicit Outbox(std::shared_ptr<SqliteFile> file);
  ~Outbox();
  Outbox(const Outbox&) = delete;
  Outbox& operator=(const Outbox&) = delete;

  // Runs `alongside` (the store writes that pay for the post; may be empty) and adds the entry in
  // one transaction of the file: both reach the disk, or neither does (SqliteFile::Transaction).
  // Returns the new entry's id.
  std::int64_t Queue(std::string url, std::string body, const std::function<void()>& alongside = {});

  // Queued entries, oldest first.
  const std::deque<Entry>& queued() const { return queued_; }
  int refusedCount() const { return refused_; }
  int queuedInMemoryCount() const;  // the queued entries that are not on disk

  // How an attempt at the queued entry `id` ended: with `status` (0 when no answer came) it is
  // still queued (to be tried again), delivered or refused. Delivered and refused take it off the
  // queue. An id not queued is ignored.
  void Answered(std::int64_t id, State state, int status);

 private:
  int OpenTable(sqlite3* db);
  int Load(sqlite3* db);
  void CloseTable();
  void Run(sqlite3_stmt* statement, const char* what);
  void Insert(const Entry& entry);

  std::shared_ptr<SqliteFile> file_;
  int table_ = 0;  // this outbox's handle in file_
  std::deque<Entry> queued_;
  int refused_ = 0;
  std::int64_t lastId_ = 0;
  SqliteStatement insert_;
  SqliteStatement update_;
};

}  // namespace tf
