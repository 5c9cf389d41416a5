#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/SqliteDurability.h"
#include "platform/data/SqliteStatement.h"

struct sqlite3;

namespace tf {

class SqliteCheckpointer;

// One SQLite database file that several tables share (the key-value store, and any later
// table that must commit together with it), and what happens around it: opening it with the
// store's journal and sync modes (KeyValueStore.h), moving aside a file that is not ours, and
// carrying on in memory when the file cannot be used.
//
// Tables attach before Open. Open refuses a path that is no regular file (StorePath.h), then
// checks what the file holds against the tables' shapes, creates the tables that are missing (so
// a store of an older version gains its later tables in place), and runs each table's `open` in
// the order they attached.
//
// The file is moved aside when SQLite cannot read it (not a database, or corrupt) or when it
// holds a database of another shape: a table of ours stands there without our shape
// (TableShape::Holds), or the file holds tables and none of them is ours (another program's
// database). Tables of ours beside tables we do not know stay in place: a later version may
// have added them. Moving aside renames it to `<file>.corrupt-<UTC stamp>` with its -wal and
// -shm files, never deletes it, writes one line to the log, and every table opens again on a
// fresh file.
//
// A file that cannot be written (a read-only folder or mount, an immutable file) is opened to
// read only: the tables read what it holds, one line goes to the log, and the file closes, as
// below, without a byte of it changed. Any other failure, at Open or later (FallBackToMemory),
// costs one log line: every table lets go of the file (`close`) and the file stays closed for
// the rest of the run, while the tables keep what they hold in memory. Checkpoints run on a
// thread of their own (SqliteCheckpointer), so no commit waits for the disk to sync. Main thread
// only.
class SqliteFile {
 public:
  using LogLine = std::function<void(const std::string&)>;
  struct Table {
    std::string name;    // its table in the file, lower case
    std::string schema;  // the CREATE TABLE statement that makes it; run when the table is missing
    // Reads what the table keeps and prepares its statements (which must not write); returns an
    // SQLite result code. Not run on a file opened to read only that lacks the table.
    std::function<int(sqlite3* db)> open;
    std::function<void()> close;  // finalize statements: the file is about to close
  };

  // `who` starts every log line ("KeyValueStore"); `log` may be empty.
  SqliteFile(std::filesystem::path file, std::string who, LogLine log = {});
  ~SqliteFile();
  SqliteFile(const SqliteFile&) = delete;
  SqliteFile& operator=(const SqliteFile&) = delete;

  // Returns a handle for Detach; a table must detach before it is destroyed.
  int Attach(Table table);
  void Detach(int handle);
  // Before Open: what the file must survive (SqliteDurability.h); Lasting unless set.
  void SetDurability(SqliteDurability durability) { durability_ = durability; }
  void Open();

  // Null while the file is closed (before Open, or in memory).
  sqlite3* db() const { return db_; }
  const std::filesystem::path& path() const { return file_; }
  // A statement of a table failed: one log line naming `what` ("write to"), then memory.
  void FallBackToMemory(const char* what, int rc);

  // Runs `body` as one transaction (BEGIN IMMEDIATE, body, COMMIT): what the statements of every
  // table write inside it reaches the file together or not at all. A statement that fails inside,
  // or a commit that fails, falls back to memory as above; closing the file rolls the transaction
  // back, so the file holds none of body's writes and the tables hold all of them in memory. With
  // the file closed, body just runs. A Transaction inside body joins the one around it. An
  // exception out of body rolls the transaction back and goes on to the caller.
  void Transaction(const std::function<void()>& body);

 private:
  enum class Access { ReadWrite, ReadOnly };
  bool MakeFolder();
  void OpenToRead(const std::string& why);
  std::string FolderRefusal(int rc) const;
  int OpenOnce(Access access);
  int OpenConnection(Access access);
  int CheckShape(std::vector<bool>& missing) const;
  int PrepareToWrite(const std::vector<bool>& missing);
  std::string Reason(int rc) const;
  int Step(const SqliteStatement& statement);
  static int CommittedToLog(void* self, sqlite3* db, const char* name, int pages);
  bool MoveAside(const std::string& why);
  void Close();
  void Log(const std::string& line) const;

  std::filesystem::path file_;
  std::string who_;
  LogLine log_;
  std::vector<std::pair<int, Table>> tables_;
  int nextHandle_ = 1;
  sqlite3* db_ = nullptr;
  SqliteStatement begin_;
  SqliteStatement commit_;
  bool inTransaction_ = false;
  SqliteDurability durability_ = SqliteDurability::Lasting;
  std::unique_ptr<SqliteCheckpointer> checkpointer_;  // from the first full log while the file is open
};

}  // namespace tf
