// The debug log and the analytics file beside the store, through the services the game wires:
// each stays under its limit with one previous file, and a place that cannot be written is
// said once and never stops the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/data/DataPaths.h"
#include "platform/data/RotatingFile.h"
#include "platform/services/Analytics.h"
#include "platform/services/Debug.h"
#include "platform/services/DebugLog.h"
#include "platform/services/Services.h"
#include "platform/services/WireServices.h"
#include "platform/time/Clock.h"

namespace tf {
namespace {
namespace fs = std::filesystem;

// Small enough that a few hundred short lines rotate each file several times.
constexpr std::uintmax_t kLimit = 4096;

// The lines come without their newlines. A file that cannot be opened yields an empty list, so
// callers check the size.
std::vector<std::string> Lines(const fs::path& file) {
  std::vector<std::string> lines;
  std::ifstream in(file, std::ios::binary);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class LogFilesTest : public ::testing::Test {
 protected:
  void TearDown() override { fs::remove_all(folder); }
  // A game's log and analytics in `folder`, the log's lines also kept in `log`.
  void Wire() {
    WireServices(engine, {.logFile = logFile,
                          .echoLogToStderr = false,
                          .analyticsFile = analyticsFile,
                          .fileLimitBytes = kLimit,
                          .recordEvents = true});
    // The observer keeps `this`, so the fixture has to outlive the engine's log.
    engine.services().log->AddObserver([this](const std::string& line) { log.push_back(line); });
  }
  // Both files of one kind, oldest line first; each under the limit, nothing else beside them.
  std::vector<std::string> Kept(const fs::path& file) {
    // `file_size` throws when the file is absent, so this may be called only once the file has
    // been rotated and both exist.
    EXPECT_LE(fs::file_size(file), kLimit);
    // The previous file is read first because its lines are older than those in the current one.
    std::vector<std::string> lines = Lines(RotatingFile::PreviousOf(file));
    EXPECT_LE(fs::file_size(RotatingFile::PreviousOf(file)), kLimit);
    for (std::string& line : Lines(file)) lines.push_back(std::move(line));
    return lines;
  }

  // Members are initialised in the order declared, and both paths below are built from this one,
  // so it has to come first.
  fs::path folder = DataPaths::MakeTempFolder("tf_logfiles_");
  fs::path logFile = folder / "tilefall.log";
  fs::path analyticsFile = folder / "analytics.jsonl";
  // Declared before `engine` and therefore destroyed after it, so the observer still has a list to
  // write to while the engine shuts down.
  std::vector<std::string> log;
  Engine engine{Clock::Fixed()};
};

TEST_F(LogFilesTest, BothFilesAreRotatedAtTheLimitKeepingTheLatestWholeLines) {
  // With its newline this is 4098 bytes, over the limit before the game has written anything. It
  // has to be on disk before Wire opens the log.
  std::ofstream(logFile) << std::string(kLimit + 1, 'o') << '\n';  // a long-lived log from earlier runs
  Wire();
  // The old line moves over whole, so the previous file is itself above the limit for now. Later
  // rotations replace it, which is why Kept can check both sizes at the end.
  EXPECT_EQ(Lines(RotatingFile::PreviousOf(logFile)).size(), 1u) << "rotated as it was opened";
  // A log line has at most 43 characters and a newline, so about 93 fit into 4096 bytes and 400
  // lines need more than four files.
  constexpr int kCount = 400;  // about five files of each
  for (int i = 0; i < kCount; ++i) {
    Debug::Log("line " + std::to_string(i) + " of the game's log, as long as most");
    Analytics::CustomEvent("Level" + std::to_string(i));
  }
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"analytics.jsonl", "analytics.jsonl.1", "tilefall.log", "tilefall.log.1"}));

  const std::vector<std::string> lines = Kept(logFile);
  ASSERT_GT(lines.size(), 50u);
  const int first = kCount - static_cast<int>(lines.size());
  for (size_t i = 0; i < lines.size(); ++i)
    EXPECT_EQ(lines[i], "line " + std::to_string(first + static_cast<int>(i)) + " of the game's log, as long as most");

  const std::vector<std::string> events = Kept(analyticsFile);
  ASSERT_GT(events.size(), 50u);
  const int firstEvent = kCount - static_cast<int>(events.size());
  // Parsing also proves each line whole: an event cut at a rotation would throw here.
  for (size_t i = 0; i < events.size(); ++i)
    EXPECT_EQ(nlohmann::json::parse(events[i]).at("event"), "Level" + std::to_string(firstEvent + static_cast<int>(i)));
  // The observer sees failure messages as well, so one more line than the loop wrote would mean
  // that a write or a rotation had failed.
  EXPECT_EQ(log.size(), static_cast<size_t>(kCount)) << "no failure was logged";
}

TEST_F(LogFilesTest, AFolderInTheFilesPlaceIsSaidOnceAndTheGameGoesOn) {
  // A directory under the file's name makes opening it for writing fail, whatever permissions the
  // test runs with.
  fs::create_directory(logFile);
  fs::create_directory(analyticsFile);
  ::testing::internal::CaptureStderr();
  // Wiring comes after the capture has begun, because the log's own failure goes to stderr even
  // with the echo turned off.
  Wire();
  for (int i = 0; i < 3; ++i) {
    Debug::Log("still logging");
    Analytics::CustomEvent("Level1");
  }
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(err, "DebugLog: cannot open " + logFile.string() + ": Is a directory; logging without a file\n");
  // The analytics failure is reported through the debug log, so it is picked out from among the
  // "still logging" lines. Three events must yield just one such line.
  const std::vector<std::string> failures = [&] {
    std::vector<std::string> found;
    for (const std::string& line : log)
      if (line.starts_with("Analytics:")) found.push_back(line);
    return found;
  }();
  EXPECT_EQ(failures, std::vector<std::string>{"Analytics: cannot open " + analyticsFile.string() +
                                               ": Is a directory; events of this run are not kept"});
  EXPECT_EQ(std::count(log.begin(), log.end(), "still logging"), 3) << "the observers still see every line";
  int recorded = 0;
  for (const auto& event : engine.services().events.TakeAll()) recorded += event.at("kind") == "analytics";
  EXPECT_EQ(recorded, 3) << "the events still reach the runner";
}

TEST_F(LogFilesTest, BytesThatAreNotUtf8ReachTheAnalyticsFileAsReplacementCharacters) {
  Wire();
  // The literal is split before the 7 because a hex escape takes in every hex digit that follows,
  // and "\xfe7" would be read as one escape.
  Analytics::CustomEvent("Level\xff\xfe" "7 caf\xc3\xa9 \xe2\x82");  // two stray bytes, é, a cut-off €
  const std::vector<std::string> lines = Lines(analyticsFile);
  ASSERT_EQ(lines.size(), 1u);
  const nlohmann::json event = nlohmann::json::parse(lines[0]);  // throws on anything but UTF-8
  // Each stray byte becomes one U+FFFD, while the two bytes of the cut-off character share a
  // single one. The valid é passes through unchanged.
  EXPECT_EQ(event.at("event"), "Level\xEF\xBF\xBD\xEF\xBF\xBD" "7 caf\xc3\xa9 \xEF\xBF\xBD");
}

}  // namespace
}  // namespace tf
