/*
 * Checks that one log call reaches the file, stderr and an observer as the same single line, and
 * that each of these outputs can be absent or fail without stopping the others. Each test builds
 * its own DebugLog on a path in a fresh temporary folder. Stderr is captured around the calls and
 * compared with the file's bytes and the lines the observer collected.
 */
#include "platform/services/DebugLog.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/data/DataPaths.h"
#include "tests/support/FileBytes.h"

namespace tf {
namespace {
namespace fs = std::filesystem;

using tf::testing::FileBytes;

// Moves on by one character after each match, so overlapping matches count too: "aa" is found
// twice in "aaa".
std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

class DebugLogTest : public ::testing::Test {
 protected:
  // The logs are locals of the test bodies, so their files are closed before the folder is
  // removed.
  void TearDown() override { fs::remove_all(folder_); }
  // Must stay ahead of file_, whose initializer reads it.
  fs::path folder_ = DataPaths::MakeTempFolder("tf_debuglog_");
  fs::path file_ = folder_ / "debug.log";
};

TEST_F(DebugLogTest, EachCallIsOneFlattenedLineEverywhere) {
  struct Case {
    std::string in;
    std::string out;
  };
  // Each "\r" and each "\n" becomes one space, so "\r\n" leaves two and the length never changes.
  const std::vector<Case> cases = {
      {"plain", "plain"},         {"two\nlines", "two lines"}, {"crlf\r\nend", "crlf  end"},
      {"\rcr only\r", " cr only "}, {"\n", " "},                {"", ""},
  };
  DebugLog log(file_, true);
  std::vector<std::string> seen;
  log.SetObserver([&](const std::string& line) { seen.push_back(line); });
  std::string expectedFile;
  ::testing::internal::CaptureStderr();
  for (const Case& c : cases) {
    log.Log(c.in);
    expectedFile += c.out + "\n";
  }
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(err, expectedFile);
  EXPECT_EQ(FileBytes(file_), expectedFile);
  ASSERT_EQ(seen.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(seen[i], cases[i].out) << "case " << i;
}

TEST_F(DebugLogTest, AppendsToAnExistingFileAndFlushesEachLine) {
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // log opens the file.
  std::ofstream(file_) << "earlier run\n";
  {
    DebugLog first(file_, false);
    first.Log("one");
    EXPECT_EQ(FileBytes(file_), "earlier run\none\n");  // on disk while the log is still open
  }
  DebugLog second(file_, false);
  second.Log("two");
  EXPECT_EQ(FileBytes(file_), "earlier run\none\ntwo\n");
  EXPECT_EQ(second.file(), file_);
}

TEST_F(DebugLogTest, UnopenableFileIsReportedOnceAndLoggingGoesOn) {
  // The parent folder does not exist, and the log does not create it, so opening fails.
  const fs::path bad = folder_ / "missing-folder" / "debug.log";
  ::testing::internal::CaptureStderr();
  DebugLog log(bad, false);
  std::vector<std::string> seen;
  log.SetObserver([&](const std::string& line) { seen.push_back(line); });
  log.Log("first");
  log.Log("second");
  log.SetEchoToStderr(true);
  log.Log("third");
  const std::string err = ::testing::internal::GetCapturedStderr();
  // The path shows up once for three calls, even with echo off: the failure is reported regardless
  // of that setting, but not per line.
  EXPECT_EQ(Count(err, bad.string()), 1u) << err;
  EXPECT_EQ(Count(err, "first"), 0u);
  EXPECT_EQ(Count(err, "third\n"), 1u);
  // The observer gets each line, whatever the state of the file or the echo.
  EXPECT_EQ(seen, (std::vector<std::string>{"first", "second", "third"}));
  EXPECT_FALSE(fs::exists(bad));
  EXPECT_EQ(log.file(), bad);
}

TEST_F(DebugLogTest, NoFileAndEchoOffWritesNothing) {
  // An empty path means no file at all, which is not a failure and so reports nothing.
  DebugLog log({}, false);
  ::testing::internal::CaptureStderr();
  log.Log("quiet");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_TRUE(log.file().empty());
  EXPECT_TRUE(fs::is_empty(folder_));
}

TEST_F(DebugLogTest, ClearedObserverIsNoLongerCalled) {
  DebugLog log({}, false);
  int calls = 0;
  log.SetObserver([&](const std::string&) { ++calls; });
  log.Log("a");
  // Null takes the observer away; the next call logs without one.
  log.SetObserver(nullptr);
  log.Log("b");
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace tf
