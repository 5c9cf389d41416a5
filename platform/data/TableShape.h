#pragma once
#include <string>
#include <vector>

struct sqlite3;

namespace tf {

// The columns of one table as SQLite reports them, to tell a table of ours from one of the same
// name that another program made: our statements work on a table that holds our shape, and on
// nothing else.
class TableShape {
 public:
  struct Column {
    std::string name;         // lower case: SQLite's names ignore case
    std::string type;         // the declared type, upper case ("" when none)
    bool notNull = false;
    bool hasDefault = false;
    int keyPosition = 0;      // its place in the primary key from 1; 0 when outside it
  };
  struct Object {
    std::string type;  // "table", "index", "view" or "trigger"
    std::string name;  // lower case
  };

  // The shape that `createStatement` (one CREATE TABLE) makes, worked out on a database in memory.
  static TableShape Of(const std::string& createStatement);
  // The shape of the table `name` in `db`. Returns an SQLite result code.
  static int Read(sqlite3* db, const std::string& name, TableShape& shape);
  // What the file holds besides SQLite's own bookkeeping. Reading it is the first read of the
  // file, so a file that is no database fails here. Returns an SQLite result code.
  static int Objects(sqlite3* db, std::vector<Object>& objects);

  // Every column of `ours` is here with its declared type and its place in the primary key,
  // none of them refuses a NULL that ours would take, and every other column lies outside the
  // key and takes a default: our inserts, updates and reads then fit this table as they fit ours.
  bool Holds(const TableShape& ours) const;

  const std::vector<Column>& columns() const { return columns_; }

 private:
  const Column* Find(const std::string& name) const;

  std::vector<Column> columns_;
};

}  // namespace tf
