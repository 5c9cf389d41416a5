#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/data/SqliteStatement.h"

struct sqlite3;
struct sqlite3_stmt;

namespace tf {

class SqliteFile;

// The game's saved settings and progress: named ints, floats and texts in one SQLite file.
//
// A key holds exactly one kind; a Set of another kind replaces it. Reading a key that was never
// written, or that holds another kind, gives the default; so does a row another hand wrote whose
// value does not fit its kind (a text or a number past int's range kept as an int). Floats come
// back bit for bit; texts are any bytes (UTF-8 in practice), and an empty text is a written key.
//
// Every Set and DeleteKey is committed before it returns (journal_mode=WAL, synchronous=NORMAL):
// a killed process loses no write that returned. A power loss or OS crash may roll back the most
// recent commits not yet synced at a checkpoint, but never leaves a corrupt file.
//
// All values are also held in memory (loaded at open), so reads never touch the disk. If the
// file cannot be used (folder cannot be made, disk full, locked past the busy timeout, not a
// regular file), one line goes to `log` and the store carries on in memory for the rest of the
// run. A file that can be read but not written (a read-only folder or mount) is read first, and
// only the changes stay in memory: reads see them, the file never does.
//
// The store is one table of a SqliteFile, which other tables may share (they then commit to the
// same database); SqliteFile holds the opening, moving aside and falling back described here.
//
// Not thread-safe: use one store from one thread. One store per file per process.
class KeyValueStore {
 public:
  // The numbers are written to disk: never renumber.
  enum class Kind { Int = 0, Float = 1, String = 2 };
  struct Entry {
    std::string key;
    Kind kind;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;
  };
  using LogLine = std::function<void(const std::string&)>;

  // Opens (creating folders and file if needed) the store at `file`. A file SQLite cannot read
  // as a database (not a database, or corrupt), or a database of another shape (SqliteFile.h),
  // is renamed to `<file>.corrupt-<UTC stamp>`, never deleted, together with its -wal and -shm
  // files; one line naming both paths goes to `log` and a fresh store is started. A store of an
  // older version gains the tables it lacks in place.
  // `log` may be empty; it is called only from this object's methods.
  explicit KeyValueStore(std::filesystem::path file, LogLine log = {});
  // The store as a table of a shared file, which the caller opens once every table attached.
  explicit KeyValueStore(std::shared_ptr<SqliteFile> file);
  ~KeyValueStore();  // closes the database unless another table shares it
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;

  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
  void SetInt(std::string_view key, int value);
  // A NaN comes back as a NaN, but its sign and payload are not kept across a reopen.
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  std::vector<Entry> All() const;  // every key, sorted by key (byte order)
  const std::filesystem::path& path() const;

  static constexpr const char* kJournalMode = "WAL";
  static constexpr const char* kSynchronous = "NORMAL";

 private:
  // Alternative index == Kind.
  using Value = std::variant<int, float, std::string>;
  void Attach();
  int OpenTable(sqlite3* db);
  int LoadAll(sqlite3* db);
  void LoadRow(sqlite3_stmt* row);
  void CloseTable();
  void Run(sqlite3_stmt* statement, const char* what);
  void Write(std::string_view key, Value value);
  template <class T>
  const T* Find(std::string_view key) const;

  std::map<std::string, Value, std::less<>> values_;
  std::shared_ptr<SqliteFile> file_;
  int table_ = 0;  // this store's handle in file_
  SqliteStatement upsert_;
  SqliteStatement delete_;
};

}  // namespace tf
