#pragma once

struct sqlite3;

namespace tf {

// What a store's file must survive, and so how often SQLite syncs it to the disk.
enum class SqliteDurability {
  // A player's store. WAL with synchronous=NORMAL: every commit is in the log before the call
  // returns, so a crashed or killed process loses nothing (what the game needs); the log is
  // synced only when it is copied back into the file, so a power loss or a system crash may
  // roll back the last commits, never leave the file unreadable.
  Lasting,
  // A store removed when its run ends (a scenario's or the demo's temporary store): nothing
  // can outlive the run, so nothing is synced and the journal stays in memory (no log file,
  // no shared memory to map).
  ThisRunOnly,
};

// Right after the file opens to be written, before its first read; an SQLite result code. A
// store of this run only has no other connection (nor a checkpointer: it keeps no log), so it
// takes its lock with the first read and holds it until the file closes: no transaction then
// pays for taking and dropping file locks and looking for a journal left beside it. A player's
// store leaves the lock to each transaction.
int SetLocking(sqlite3* db, SqliteDurability durability);

// Sets the store's journal and sync modes, once, right after the file opens; an SQLite result
// code. It reads the file's header first, so a file that is not a database fails here. The
// log is switched on only when the file does not keep it already; a fresh file (no page yet)
// has nothing to roll back to, so its first header goes in without a rollback journal: one
// sync where the journal's would cost four.
int SetJournal(sqlite3* db, SqliteDurability durability);

}  // namespace tf
