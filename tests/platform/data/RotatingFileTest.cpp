/*
 * Each test lets a RotatingFile work on real files in a temporary folder, then compares the bytes
 * left on disk and the reasons handed to its failure callback. The two table-driven tests empty
 * and rebuild the folder for each case, so no case sees the files of the one before. Some cases
 * change the file system itself, with an immutable folder or a small mount, and need root; where
 * that cannot be done they are skipped. The fixture records those changes so that TearDown can
 * undo them before it deletes the folder.
 */
#include "platform/data/RotatingFile.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "platform/data/DataPaths.h"
#include "tests/support/FileBytes.h"

namespace tf {
namespace {
namespace fs = std::filesystem;

using tf::testing::FileBytes;

// directory_iterator promises no order, so the names are sorted to give the same list on each run.
std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

bool Root() { return ::geteuid() == 0; }

class RotatingFileTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // The undoing comes first: remove_all cannot delete a mount point or the entries of an
    // immutable folder. MNT_DETACH takes the mount out of the tree even while a file in it is
    // still open.
    for (const fs::path& mount : mounts_) ::umount2(mount.c_str(), MNT_DETACH);
    for (const fs::path& frozen : frozen_) Run("chattr -i '" + frozen.string() + "'");
    fs::remove_all(folder_);
  }
  // Only an exit status of 0 counts as success, so a system without chattr gives false here and
  // the case is skipped. Error output is dropped, as such a failure is expected.
  static bool Run(const std::string& command) { return std::system((command + " 2>/dev/null").c_str()) == 0; }
  // A folder nothing may be added to or renamed in, even by root.
  bool Freeze(const fs::path& folder) {
    if (!Run("chattr +i '" + folder.string() + "'")) return false;
    // Recorded only after chattr worked, so frozen_ holds just the folders that have to be thawed.
    frozen_.push_back(folder);
    return true;
  }
  // A small tmpfs of its own, for a disk that fills.
  bool MountSmall(const fs::path& folder) {
    fs::create_directories(folder);
    if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=16k") != 0) return false;
    mounts_.push_back(folder);
    return true;
  }

  fs::path folder_ = DataPaths::MakeTempFolder("tf_rotating_");
  // Built from folder_, so it must stay declared after it: members are initialised in the order of
  // declaration.
  fs::path file_ = folder_ / "tilefall.log";
  std::vector<fs::path> frozen_;
  std::vector<fs::path> mounts_;
};

TEST_F(RotatingFileTest, KeepsTheFileAndOnePreviousFileEachUnderTheLimitWithWholeLines) {
  struct Case {
    const char* name;
    std::string before;          // the file when it is opened ("" : none)
    std::string previousBefore;  // an older NAME.1
    std::uintmax_t limit;
    std::vector<std::string> lines;
    std::string after;
    std::string previousAfter;  // "" : no NAME.1
  };
  // With a limit of 10, "aaaa\n" and "bbbb\n" fill the file to exactly 10 bytes and stay together.
  // "cccc\n" would make 15, so the file is moved to the previous name first, replacing "older\n".
  // "eeee\n" does the same again, which leaves "cccc\ndddd\n" as the previous file.
  const std::vector<Case> cases = {
      {"under the limit it is appended to", "old\n", "", 10, {"new\n"}, "old\nnew\n", ""},
      {"over the limit it is rotated at open", "0123456789ab\n", "older\n", 10, {}, "", "0123456789ab\n"},
      {"rotated at open, then written", "0123456789ab\n", "", 10, {"a\n"}, "a\n", "0123456789ab\n"},
      {"a line that reaches the limit stays", "", "", 10, {"123456789\n"}, "123456789\n", ""},
      {"a line that passes it starts a fresh file", "", "", 10, {"aaaa\n", "bbbbbb\n"}, "bbbbbb\n", "aaaa\n"},
      {"several rotations keep the last previous file only", "", "older\n", 10,
       {"aaaa\n", "bbbb\n", "cccc\n", "dddd\n", "eeee\n"}, "eeee\n", "cccc\ndddd\n"},
      {"a line longer than the limit goes whole into a fresh file", "ab\n", "", 4, {"0123456789\n"}, "0123456789\n",
       "ab\n"},
      {"and the next line rotates it", "", "", 4, {"0123456789\n", "c\n"}, "c\n", "0123456789\n"},
      {"an empty file is never rotated", "", "older\n", 4, {"0123456789\n"}, "0123456789\n", "older\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    // An empty text creates no file at all, so these cases start from a missing file and not from
    // an empty one.
    if (!c.before.empty()) std::ofstream(file_, std::ios::binary) << c.before;
    if (!c.previousBefore.empty()) std::ofstream(RotatingFile::PreviousOf(file_), std::ios::binary) << c.previousBefore;
    std::vector<std::string> failures;
    // Rotation at open happens in this constructor: the case without lines already expects the old
    // content under the previous name.
    RotatingFile file(file_, c.limit, [&](const std::string& reason) { failures.push_back(reason); });
    for (const std::string& line : c.lines) EXPECT_TRUE(file.Write(line));
    EXPECT_EQ(FileBytes(file_), c.after);
    const fs::path previous = RotatingFile::PreviousOf(file_);
    // A previous file exists afterwards if a rotation made one or if one was there from the start,
    // since nothing deletes it without putting another in its place.
    EXPECT_EQ(fs::exists(previous), !c.previousAfter.empty() || !c.previousBefore.empty());
    if (!c.previousAfter.empty()) {
      EXPECT_EQ(FileBytes(previous), c.previousAfter);
    }
    EXPECT_LE(Names(folder_).size(), 2u);
    EXPECT_EQ(failures, std::vector<std::string>{});
  }
}

TEST_F(RotatingFileTest, APathThatCannotBeWrittenIsGivenUpOnceAndNeverBlocks) {
  struct Case {
    const char* name;
    std::function<bool(const fs::path&)> prepare;  // false: cannot be set up here (skipped)
    std::string reason;                           // part of the one failure line
    bool needsRoot = false;
  };
  // Kept outside the table because the FIFO must still have its reader when the RotatingFile opens
  // it. Without a reader a non-blocking open for writing fails by itself; with one it succeeds,
  // and the file type has to be checked.
  int reader = -1;
  const std::vector<Case> cases = {
      {"a missing folder", [&](const fs::path&) { return fs::remove_all(folder_) > 0; }, "No such file"},
      {"a directory in its place", [](const fs::path& file) { return fs::create_directory(file); }, "Is a directory"},
      {"a FIFO nobody reads", [](const fs::path& file) { return ::mkfifo(file.c_str(), 0644) == 0; },
       "No such device"},
      {"a FIFO with a reader",
       [&](const fs::path& file) {
         // O_NONBLOCK lets the reading end open at once instead of waiting for a writer.
         reader = ::mkfifo(file.c_str(), 0644) == 0 ? ::open(file.c_str(), O_RDONLY | O_NONBLOCK) : -1;
         return reader >= 0;
       },
       "not a plain file"},
      {"a read-only folder", [&](const fs::path&) { return Freeze(folder_); }, "Operation not permitted", true},
      {"a file over the limit in a read-only folder",
       [&](const fs::path& file) {
         // The 101 bytes are over the limit of 10, so opening must rotate, which the frozen folder
         // forbids. The file has to be written before the freeze, as it could not be created
         // afterwards.
         std::ofstream(file) << std::string(100, 'x') << '\n';
         return Freeze(folder_);
       },
       "cannot rotate", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.needsRoot && !Root()) {
      std::cout << "[  SKIPPED ] " << c.name << ": needs root for chattr\n";
      continue;
    }
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    if (!c.prepare(file_)) {
      std::cout << "[  SKIPPED ] " << c.name << ": cannot be set up on this file system\n";
      continue;
    }
    std::vector<std::string> failures;
    RotatingFile file(file_, 10, [&](const std::string& reason) { failures.push_back(reason); });
    // The failure is already known after construction. The two writes that follow must return
    // false without reporting it again.
    EXPECT_FALSE(file.writing());
    EXPECT_FALSE(file.Write("line\n"));
    EXPECT_FALSE(file.Write("line\n"));
    // Fatal, because the next checks read failures[0].
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find(file_.string()), std::string::npos) << failures[0];
    EXPECT_NE(failures[0].find(c.reason), std::string::npos) << failures[0];
    EXPECT_FALSE(fs::exists(RotatingFile::PreviousOf(file_)));
    if (reader >= 0) ::close(reader);
    reader = -1;
    // The folder is thawed here so that the next case can remove it. The exchange leaves frozen_
    // empty, so TearDown does not thaw it a second time.
    for (const fs::path& frozen : std::exchange(frozen_, {})) Run("chattr -i '" + frozen.string() + "'");
  }
}

TEST_F(RotatingFileTest, AFullDiskEndsTheFileWithoutAHalfLine) {
  const fs::path small = folder_ / "small";
  if (!Root() || !MountSmall(small)) GTEST_SKIP() << "needs root to mount a small tmpfs";
  const fs::path file = small / "analytics.jsonl";
  std::vector<std::string> failures;
  // The limit of 1048576 bytes is far above the 100000 that the loop can write, so no rotation
  // gets in the way and only the full disk can end the file.
  RotatingFile out(file, 1 << 20, [&](const std::string& reason) { failures.push_back(reason); });
  const std::string line = std::string(999, 'x') + '\n';
  int written = 0;
  while (written < 100 && out.Write(line)) ++written;
  EXPECT_LT(written, 100) << "the disk never filled";
  EXPECT_FALSE(out.Write(line));
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures[0].find("No space left"), std::string::npos) << failures[0];
  // With 4 KiB pages the mount holds 16384 bytes, so the 17th line of 1000 bytes may fit in part.
  // The bytes of such a part must be gone again, leaving an exact multiple of 1000.
  EXPECT_EQ(fs::file_size(file), static_cast<std::uintmax_t>(written) * line.size()) << "only whole lines are kept";
}

TEST_F(RotatingFileTest, AControlCharacterInThePathIsEscapedInTheOneLine) {
  // The folder does not exist, so the open fails and the path, line break included, goes into the
  // message. The break must appear there as the four characters \x0A.
  const fs::path bad = folder_ / "missing\nfolder" / "tilefall.log";
  std::string failure;
  RotatingFile file(bad, 10, [&](const std::string& reason) { failure = reason; });
  EXPECT_EQ(failure.find('\n'), std::string::npos) << failure;
  EXPECT_NE(failure.find("missing\\x0Afolder"), std::string::npos) << failure;
}

}  // namespace
}  // namespace tf
