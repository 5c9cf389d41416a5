// The remote configuration from a file and from the runner's script: how each fetch ends, when
// its answer arrives, and what typed reads make of any answer.
#include "platform/services/RemoteConfigService.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/Engine.h"
#include "platform/services/FileConfigSource.h"
#include "platform/services/OutsideEvents.h"
#include "platform/services/Services.h"
#include "platform/services/WireServices.h"
#include "platform/services/stand-ins/ScriptedConfigSource.h"
#include "platform/time/Clock.h"

namespace tf {
namespace {

namespace fs = std::filesystem;
using Status = RemoteConfigResponse::Status;

class RemoteConfigServiceTest : public ::testing::Test {
 protected:
  // The process id keeps test programs running at the same time out of each other's folder. Within
  // one process the tests run in turn, and each removes the folder when it ends.
  RemoteConfigServiceTest() : folder_(fs::temp_directory_path() / ("tf-remote-" + std::to_string(getpid()))) {
    fs::create_directories(folder_);
    // `scriptRemoteConfig` is needed for `script()`, which dereferences the scripted source
    // without a check.
    WireServices(engine, {.echoLogToStderr = false, .recordEvents = true, .scriptRemoteConfig = true});
  }
  ~RemoteConfigServiceTest() override { fs::remove_all(folder_); }

  RemoteConfigService& service() { return *engine.services().remoteConfig; }
  ScriptedConfigSource& script() { return *engine.services().remoteScript; }
  // The event is given a plain static function, which cannot carry the fixture, so `g_current`
  // leads Heard back to the running test. Call this before the first Fetch, or its answer goes
  // uncounted.
  void Listen() {
    handler_ = [this](const RemoteConfigResponse& response) { answers.push_back(response.status); };
    g_current = this;
    service().fetchCompleted.Add(&RemoteConfigServiceTest::Heard);
  }
  static void Heard(RemoteConfigResponse response) { g_current->handler_(response); }
  // Runs frames until an answer came, or gives up after a while.
  void AwaitAnswer(size_t count) {
    // `count` is the total since the test began, not the number of new answers. The sleeps give a
    // source real time to finish, about two seconds in all. Giving up is silent, so callers check
    // `answers` themselves.
    for (int i = 0; i < 2000 && answers.size() < count; ++i) {
      engine.RunFrame();
      if (answers.size() < count) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  fs::path Write(const std::string& name, const std::string& text) {
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // the path is handed out.
    std::ofstream(folder_ / name, std::ios::binary) << text;
    return folder_ / name;
  }
  // This replaces the scripted source, so later fetches read the file instead of taking scripted
  // answers.
  void FromFile(const fs::path& file, size_t maxBytes = 1 << 20) {
    service().SetSource(std::make_unique<FileConfigSource>(file, maxBytes));
  }

  static inline RemoteConfigServiceTest* g_current = nullptr;
  fs::path folder_;
  Engine engine;
  std::function<void(const RemoteConfigResponse&)> handler_;
  std::vector<Status> answers;
};

TEST_F(RemoteConfigServiceTest, AFileAnswersWithItsValuesAndTypedReadsKeepTheirDefaults) {
  Listen();
  FromFile(Write("config.json", R"({"Mood": 1, "Smeh1": "one two", "x1": 250.0, "x2": 2.5, "big": 4294967296,
                                  "text": 7, "Update": "1"})"));
  service().Fetch({}, {});
  AwaitAnswer(1);
  ASSERT_EQ(answers, std::vector<Status>{Status::Success});
  EXPECT_EQ(service().GetInt("Mood"), 1);
  EXPECT_EQ(service().GetString("Smeh1"), "one two");
  EXPECT_EQ(service().GetInt("x1"), 250) << "a whole number written with a fraction";
  // A read falls back to the caller's default instead of rounding or converting: 2.5 is not whole,
  // 4294967296 is 2 to the 32nd and does not fit an int, 7 is not a string, and "1" is not a
  // number.
  EXPECT_EQ(service().GetInt("x2", -1), -1);
  EXPECT_EQ(service().GetInt("big", -1), -1);
  EXPECT_EQ(service().GetString("text", "none"), "none");
  EXPECT_EQ(service().GetInt("Update", -1), -1);
  EXPECT_EQ(service().GetInt("absent", 9), 9);
}

TEST_F(RemoteConfigServiceTest, FailuresTellTheirKindAndKeepTheLastGoodConfiguration) {
  Listen();
  // This is the configuration that has to survive every failure below.
  FromFile(Write("good.json", R"({"Mood": 1})"));
  service().Fetch({}, {});
  AwaitAnswer(1);
  struct Case {
    fs::path file;
    size_t maxBytes;
    Status status;
  };
  // A file that cannot be read counts as a network failure, while one that is read but unusable is
  // a bad answer. The last file is valid JSON and bad only for exceeding 16 bytes. Its Mood of 0
  // would show in the read below if it were taken in.
  const Case cases[] = {
      {folder_ / "missing.json", 1 << 20, Status::NetworkFailure},
      {Write("text.json", "not json at all"), 1 << 20, Status::BadAnswer},
      {Write("array.json", "[1, 2]"), 1 << 20, Status::BadAnswer},
      {Write("large.json", R"({"Mood": 0, "padding": "....................................."})"), 16, Status::BadAnswer},
  };
  for (const Case& c : cases) {
    FromFile(c.file, c.maxBytes);
    service().Fetch({}, {});
    // Counting after Fetch is sound because answers arrive in a later frame, never within the
    // call.
    const size_t before = answers.size();
    AwaitAnswer(before + 1);
    ASSERT_EQ(answers.size(), before + 1) << c.file;
    EXPECT_EQ(answers.back(), c.status) << c.file;
    EXPECT_EQ(service().GetInt("Mood"), 1) << c.file;
  }
}

TEST_F(RemoteConfigServiceTest, AScriptedFetchTakesTheOldestAnswerOrWaitsForTheNext) {
  Listen();
  // Queued before any fetch: the failure is the older answer, so the first fetch must take it and
  // leave the success for the second.
  script().Answer(false, nlohmann::json::object());
  script().Answer(true, {{"Mood", 1}});
  service().Fetch({}, {});
  EXPECT_TRUE(answers.empty()) << "answers arrive at frame step 6, not within the call";
  engine.RunFrame();
  ASSERT_EQ(answers, std::vector<Status>{Status::NetworkFailure});

  // Two fetches share the one answer left, so the earlier gets Mood 1 and the later has to wait.
  service().Fetch({}, {});
  service().Fetch({}, {});
  engine.RunFrame();
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[1], Status::Success);
  EXPECT_EQ(service().GetInt("Mood"), 1);
  for (int i = 0; i < 10; ++i) engine.RunFrame();
  EXPECT_EQ(answers.size(), 2u) << "the third fetch stays in flight";
  // An answer given while a fetch is waiting goes to that fetch in the next frame.
  script().Answer(true, {{"Mood", 0}});
  engine.RunFrame();
  ASSERT_EQ(answers.size(), 3u);
  EXPECT_EQ(service().GetInt("Mood"), 0);

  int fetches = 0;
  // Comparing gives 1 or 0, so this counts the fetch events. The fetch that had to wait is still
  // recorded just once.
  for (const auto& event : engine.services().events.TakeAll()) fetches += event["kind"] == EventKind::kRemoteFetch;
  EXPECT_EQ(fetches, 3);
}

}  // namespace
}  // namespace tf
