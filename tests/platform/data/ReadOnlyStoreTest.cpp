// A store whose file or folder refuses writes: what it holds is read, changes live in memory
// for the run, one log line says so, and not a byte on disk changes.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/KeyValueStore.h"
#include "platform/data/Outbox.h"
#include "platform/data/SqliteFile.h"
#include "tests/support/ReadOnlyFault.h"

namespace tf {
namespace {

namespace fs = std::filesystem;
using Fault = testing::ReadOnlyFault;

// Every file of the folder with its bytes.
std::map<std::string, std::string> FolderBytes(const fs::path& folder) {
  // Keyed by file name, so the order in which the folder is listed does not matter, and a file
  // added or removed shows up as well as a changed byte.
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    std::ifstream in(entry.path(), std::ios::binary);
    files[entry.path().filename().string()] = {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  return files;
}

class ReadOnlyStoreTest : public ::testing::Test {
 protected:
  ReadOnlyStoreTest() {
    static int counter = 0;
    dir_ = fs::temp_directory_path() / ("tf-readonly-" + std::to_string(getpid()) + "-" + std::to_string(++counter));
    fs::remove_all(dir_);
  }
  // The fault goes before the folder, because an immutable folder or file could not be deleted.
  ~ReadOnlyStoreTest() override {
    fault_.reset();
    fs::remove_all(dir_);
  }

  // One run of the program: the store and the outbox share a single SqliteFile, so they share its
  // connection and its log.
  struct Run {
    std::shared_ptr<SqliteFile> file;
    std::unique_ptr<KeyValueStore> store;
    std::unique_ptr<Outbox> outbox;
  };
  Run Open(const fs::path& file) {
    Run run;
    // The name given here starts the log lines the tests compare.
    run.file = std::make_shared<SqliteFile>(file, "KeyValueStore", [this](const std::string& line) { logs_.push_back(line); });
    run.store = std::make_unique<KeyValueStore>(run.file);
    run.outbox = std::make_unique<Outbox>(run.file);
    // Opened only after the store and the outbox have been made on it, so a single opening, with
    // at most one log line in these tests, serves both.
    run.file->Open();
    return run;
  }
  Run Open() { return Open(File()); }
  fs::path Folder() const { return dir_ / "saves"; }
  fs::path File() const { return Folder() / "store.db"; }
  // Sets the fault up without applying it, so a test can still fill the store normally. False
  // means this machine cannot produce the fault; fault_ is kept so that the caller can quote the
  // reason.
  bool Prepare(Fault::Kind kind) {
    fault_ = std::make_unique<Fault>(kind, Folder(), File());
    return fault_->unusable().empty();
  }

  fs::path dir_;
  std::unique_ptr<Fault> fault_;
  std::vector<std::string> logs_;
};

// Each case goes through three runs on one file: a normal one that fills it, one under the fault
// that changes things in memory, and a normal one that must find the first run's state.
TEST_F(ReadOnlyStoreTest, WhatIsThereIsReadAndChangesStayInMemoryWithOneLine) {
  struct Case {
    const char* name;
    Fault::Kind kind;
    const char* why;
  };
  const Case cases[] = {
      {"an immutable folder", Fault::Kind::ImmutableFolder, "its folder: Operation not permitted"},
      {"an immutable file", Fault::Kind::ImmutableFile, "Operation not permitted"},
      {"a read-only mount", Fault::Kind::ReadOnlyMount, "Read-only file system"},
  };
  std::string skipped;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    logs_.clear();
    // A fault that cannot be made here does not stop the other cases; its reason is gathered for
    // the skip message at the end.
    if (!Prepare(c.kind)) {
      skipped += std::string(c.name) + ": " + fault_->unusable() + "; ";
      continue;
    }
    std::int64_t earlier = 0;
    {
      // The block ends this run before the snapshot, so whatever closing the database writes is
      // already in it.
      Run normal = Open();
      normal.store->SetInt("Level", 4);
      normal.store->SetInt("Gems", 9);
      earlier = normal.outbox->Queue("http://127.0.0.1/form", "a=1");
    }
    // Taken before Apply and compared after the faulted run has closed, so writes made while
    // opening, running or closing would all show.
    const auto before = FolderBytes(Folder());
    ASSERT_TRUE(fault_->Apply());

    {
      Run run = Open();
      ASSERT_EQ(logs_.size(), 1u);
      EXPECT_EQ(logs_[0], "KeyValueStore: cannot write to " + File().string() + " (" + c.why +
                              "); read what it holds, keeping changes in memory for this run");
      EXPECT_EQ(run.store->GetInt("Level"), 4);
      run.store->SetInt("Level", 5);
      run.store->DeleteKey("Gems");
      EXPECT_EQ(run.store->GetInt("Level"), 5) << "the run reads its own change";
      EXPECT_FALSE(run.store->HasKey("Gems"));

      ASSERT_EQ(run.outbox->queued().size(), 1u) << "a post queued before is still sent";
      EXPECT_TRUE(run.outbox->queued()[0].onDisk);
      // The earlier post stays marked as on disk while this one exists only in memory, so the
      // in-memory count is 1 and not 2.
      run.outbox->Queue("http://127.0.0.1/form", "b=2");
      EXPECT_EQ(run.outbox->queuedInMemoryCount(), 1) << "not reported as kept on disk";
      // Delivery takes the earlier post out of this run's queue, leaving only b=2. The file cannot
      // record it, so the post is queued again in the next run.
      run.outbox->Answered(earlier, Outbox::State::Delivered, 200);
      EXPECT_EQ(run.outbox->queued().size(), 1u);
      EXPECT_EQ(logs_.size(), 1u) << "said once";
    }
    EXPECT_EQ(FolderBytes(Folder()), before) << "nothing on disk changed";

    fault_->Undo();
    Run after = Open();
    // The values are those of the first run: Level is 4 again, not 5, and the deleted Gems is
    // back.
    EXPECT_EQ(after.store->GetInt("Level"), 4);
    EXPECT_EQ(after.store->GetInt("Gems"), 9);
    ASSERT_EQ(after.outbox->queued().size(), 1u);
    EXPECT_EQ(after.outbox->queued()[0].id, earlier);
    EXPECT_EQ(logs_.size(), 1u);
    // Closes the database before its folder is removed, and the fault is released before that too,
    // so the next case starts from nothing.
    after = {};
    fault_.reset();
    fs::remove_all(dir_);
  }
  // Skipping only here lets the cases that can run do so first.
  if (!skipped.empty()) GTEST_SKIP() << skipped;
}

TEST_F(ReadOnlyStoreTest, AnOlderStoreIsReadWithoutItsLaterTablesAndANewOneIsMemoryOnly) {
  if (!Prepare(Fault::Kind::ImmutableFolder)) GTEST_SKIP() << fault_->unusable();
  {
    KeyValueStore older(File());  // the store alone, as an older version kept it: no outbox
    older.SetInt("Level", 7);
  }
  ASSERT_TRUE(fault_->Apply());
  {
    Run run = Open();
    EXPECT_EQ(run.store->GetInt("Level"), 7);
    // The file has no outbox table and none can be added, so the queue starts empty and a new post
    // is held in memory, without a second log line.
    EXPECT_TRUE(run.outbox->queued().empty());
    run.outbox->Queue("http://127.0.0.1/form", "a=1");
    EXPECT_EQ(run.outbox->queuedInMemoryCount(), 1);
    ASSERT_EQ(logs_.size(), 1u);
    EXPECT_NE(logs_[0].find("read what it holds"), std::string::npos) << logs_[0];
  }

  logs_.clear();
  // The fault is still in force, so a missing file cannot be created. There is nothing to read,
  // and the message says "cannot open" rather than "read what it holds".
  Run fresh = Open(Folder() / "absent.db");
  fresh.store->SetInt("Level", 1);
  EXPECT_EQ(fresh.store->GetInt("Level"), 1);
  ASSERT_EQ(logs_.size(), 1u);
  EXPECT_NE(logs_[0].find("cannot open " + (Folder() / "absent.db").string()), std::string::npos) << logs_[0];
  EXPECT_NE(logs_[0].find("in memory for this run"), std::string::npos) << logs_[0];
}

// Moving it aside would need the very writes the folder refuses: it stays, and is not read.
TEST_F(ReadOnlyStoreTest, ADatabaseOfAnotherShapeThatCannotBeWrittenStaysAsItIs) {
  if (!Prepare(Fault::Kind::ImmutableFolder)) GTEST_SKIP() << fault_->unusable();
  {
    KeyValueStore made(Folder() / "other.db");
  }
  fs::rename(Folder() / "other.db", File());
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
  // Leaves a sound SQLite database without the entries table, so it is the tables that are wrong
  // and not the file format.
  ASSERT_EQ(sqlite3_exec(db, "DROP TABLE entries; CREATE TABLE notes(text)", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
  const auto before = FolderBytes(Folder());
  ASSERT_TRUE(fault_->Apply());

  {
    Run run = Open();
    run.store->SetInt("Level", 2);
    EXPECT_EQ(run.store->GetInt("Level"), 2);
    ASSERT_EQ(logs_.size(), 1u);
    // One line carries both reasons: why the file cannot be read as a store, and why it was not
    // moved aside.
    EXPECT_EQ(logs_[0], "KeyValueStore: " + File().string() +
                            " is not a readable database (it holds tables of another shape) and cannot be written (its "
                            "folder: Operation not permitted), so it stays as it is; keeping values in memory for this run");
  }
  EXPECT_EQ(FolderBytes(Folder()), before);
}

}  // namespace
}  // namespace tf
