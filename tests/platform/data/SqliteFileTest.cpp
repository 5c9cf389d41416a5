// A second table in the store's own database file: it opens, moves aside and falls back to
// memory together with the store.
#include "platform/data/SqliteFile.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/data/KeyValueStore.h"

namespace tf {
namespace {

namespace fs = std::filesystem;

// A small table of notes, as a later table of the game would be: it keeps nothing in memory.
class Notes {
 public:
  explicit Notes(SqliteFile& file) : file_(file) {
    // The close callback captures this, so a Notes object must stay at one address while attached.
    // The destructor detaches it, so that the file does not call into a dead object.
    handle_ = file.Attach({.name = "notes",
                           .schema = "CREATE TABLE notes(text TEXT)",
                           .open = [](sqlite3*) { return SQLITE_OK; },
                           .close = [this] { closed_ = true; }});
  }
  ~Notes() { file_.Detach(handle_); }
  bool Add(const std::string& text) {
    // The database handle is null once the file has been closed after a failure, and the note is
    // then refused.
    if (!file_.db()) return false;
    const std::string sql = "INSERT INTO notes VALUES('" + text + "')";
    return sqlite3_exec(file_.db(), sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
  }
  int Count() const {
    // Stays -1 when the query fails, which keeps a missing table apart from an empty one.
    int count = -1;
    sqlite3_exec(
        file_.db(), "SELECT count(*) FROM notes",
        [](void* out, int, char** values, char**) {
          *static_cast<int*>(out) = std::stoi(values[0]);
          // Any other value would make sqlite3_exec stop and report an abort.
          return 0;
        },
        &count, nullptr);
    return count;
  }
  bool closed() const { return closed_; }

 private:
  // Only a reference, so the SqliteFile has to outlive the Notes object.
  SqliteFile& file_;
  int handle_ = 0;
  bool closed_ = false;
};

class SqliteFileTest : public ::testing::Test {
 protected:
  SqliteFileTest() : dir_(fs::temp_directory_path() / ("tf-sqlite-" + std::to_string(getpid()))) {
    // A crashed run with the same process id may have left files behind.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  ~SqliteFileTest() override { fs::remove_all(dir_); }

  // Members are destroyed in reverse order, so notes detaches while the file still exists. Keep
  // file first.
  struct Opened {
    std::shared_ptr<SqliteFile> file;
    std::unique_ptr<KeyValueStore> store;
    std::unique_ptr<Notes> notes;
  };
  // Both tables are set up before Open, so they take part in the same opening of the file. Notes
  // sits behind a pointer and keeps its address when the result is returned.
  Opened Open() {
    Opened opened;
    opened.file = std::make_shared<SqliteFile>(dir_ / "store.db", "KeyValueStore",
                                               [this](const std::string& line) { logs_.push_back(line); });
    opened.store = std::make_unique<KeyValueStore>(opened.file);
    opened.notes = std::make_unique<Notes>(*opened.file);
    opened.file->Open();
    return opened;
  }

  fs::path dir_;
  std::vector<std::string> logs_;
};

TEST_F(SqliteFileTest, TheStoreAndASecondTableShareOneFileAcrossRuns) {
  {
    // The inner block destroys this run completely, so the second Open reads what reached the
    // disk.
    Opened run = Open();
    run.store->SetInt("Level", 3);
    ASSERT_TRUE(run.notes->Add("first"));
  }
  Opened again = Open();
  EXPECT_EQ(again.store->GetInt("Level"), 3);
  EXPECT_EQ(again.notes->Count(), 1);
  EXPECT_TRUE(logs_.empty());
}

TEST_F(SqliteFileTest, AnUnreadableFileIsMovedAsideOnceAndEveryTableStartsFresh) {
  // SQLite recognises its files by a fixed header, which 4096 times "x" does not contain.
  std::ofstream(dir_ / "store.db", std::ios::binary) << std::string(4096, 'x');
  Opened run = Open();
  ASSERT_EQ(logs_.size(), 1u);
  EXPECT_NE(logs_[0].find("moved it to"), std::string::npos) << logs_[0];
  EXPECT_TRUE(run.store->All().empty());
  EXPECT_EQ(run.notes->Count(), 0);
}

TEST_F(SqliteFileTest, AFailedWriteClosesTheFileForEveryTable) {
  Opened run = Open();
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open((dir_ / "store.db").c_str(), &other), SQLITE_OK);
  // The second connection now holds the write lock, so the store's next write cannot go through.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  run.store->SetInt("during", 1);  // gives up after the busy timeout
  // The lock is released before the checks, so the refused note below can only come from the
  // closed file and not from a busy database.
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  EXPECT_TRUE(run.notes->closed());
  EXPECT_EQ(run.file->db(), nullptr);
  EXPECT_FALSE(run.notes->Add("lost")) << "the file stays closed for the rest of the run";
  EXPECT_EQ(run.store->GetInt("during"), 1) << "the store keeps it in memory";
  ASSERT_EQ(logs_.size(), 1u);
}

// SQLite's own checkpoint would run inside a commit; ours runs beside the game, and the main
// file still takes the log in while the store stays open.
TEST_F(SqliteFileTest, TheLogIsCopiedIntoTheFileWhileItStaysOpen) {
  Opened run = Open();
  const std::string page(4000, 'x');
  // 1200 values of 4000 bytes make 4.8 million bytes, and the main file has to reach 4 million.
  // The gap allows for a last part still in the log.
  for (int n = 0; n < 1200; ++n) run.store->SetString("page " + std::to_string(n), page);  // a page each
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // The copying runs beside this thread, so its progress is polled, for at most ten seconds. The
  // store must stay open meanwhile, as closing it could copy the log too.
  while (fs::file_size(dir_ / "store.db") < 1000 * page.size() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_GE(fs::file_size(dir_ / "store.db"), 1000 * page.size());
  EXPECT_TRUE(logs_.empty());
}

}  // namespace
}  // namespace tf
