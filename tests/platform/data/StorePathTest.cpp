// Only a regular file, a link to one, or nothing yet is opened as the store: a named pipe would
// hang the first read and /dev/zero would feed it for ever.
#include "platform/data/StorePath.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/data/KeyValueStore.h"

namespace tf {
namespace {

namespace fs = std::filesystem;

class StorePathTest : public ::testing::Test {
 protected:
  StorePathTest() : dir_(fs::temp_directory_path() / ("tf-storepath-" + std::to_string(getpid()))) {
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  ~StorePathTest() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(StorePathTest, AnythingButARegularFileIsRefusedAndTheStoreKeepsToMemory) {
  ASSERT_EQ(::mkfifo((dir_ / "pipe").c_str(), 0600), 0);
  std::ofstream(dir_ / "plain") << "x";
  // The target is never created; a symbolic link may point at nothing.
  fs::create_symlink(dir_ / "nowhere", dir_ / "dangling");
  struct Case {
    fs::path path;
    const char* problem;
  };
  // In the last case "plain" is a file, so looking for store.db below it fails with "Not a
  // directory" before any file type can be checked.
  const Case cases[] = {
      {dir_ / "pipe", "is a named pipe, not a regular file"},
      {"/dev/zero", "is a character device, not a regular file"},
      {dir_, "is a folder, not a regular file"},
      {dir_ / "dangling", "is a symbolic link to nothing"},
      {dir_ / "plain" / "store.db", "cannot be reached (Not a directory)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.string());
    // The bare problem text is checked first; the same words must return inside the store's log
    // line, between the path and the note about memory.
    EXPECT_EQ(StorePath::Problem(c.path), c.problem);
    std::vector<std::string> logs;
    KeyValueStore store(c.path, [&logs](const std::string& line) { logs.push_back(line); });
    // A refused path still gives a usable store: the value can be read back, and the single log
    // line shows that the write adds no second complaint.
    store.SetInt("Level", 2);
    EXPECT_EQ(store.GetInt("Level"), 2);
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0], "KeyValueStore: " + c.path.string() + " " + c.problem + "; keeping values in memory for this run");
  }
  EXPECT_TRUE(fs::is_fifo(dir_ / "pipe")) << "left as it was";
}

TEST_F(StorePathTest, ARegularFileALinkToOneOrNothingYetIsTheStore) {
  // None of the three exists yet, not even the folder "new", and that is no problem.
  for (const char* name : {"kept.db", "link.db", "new/store.db"}) EXPECT_EQ(StorePath::Problem(dir_ / name), "") << name;
  // The temporary store is destroyed at the end of the statement, so the file is closed before the
  // link to it is opened.
  KeyValueStore(dir_ / "kept.db").SetInt("Level", 6);
  fs::create_symlink(dir_ / "kept.db", dir_ / "link.db");
  EXPECT_EQ(StorePath::Problem(dir_ / "link.db"), "");

  std::vector<std::string> logs;
  {
    // The block closes this store before kept.db is opened again by its own name, so the last
    // check reads what was stored through the link.
    KeyValueStore linked(dir_ / "link.db", [&logs](const std::string& line) { logs.push_back(line); });
    EXPECT_EQ(linked.GetInt("Level"), 6);
    linked.SetInt("Gems", 3);
  }
  EXPECT_EQ(KeyValueStore(dir_ / "kept.db").GetInt("Gems"), 3) << "written through the link";
  EXPECT_TRUE(logs.empty());
}

}  // namespace
}  // namespace tf
