// A scenario whose settings point the remote configuration at a real server fetches from it,
// as the game does in play; without one, the scenario's own steps answer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/LocalHttpServer.h"
#include "tests/support/TilefallProcess.h"

namespace tf {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Each test starts its own server, then plays a scenario in a home directory that also holds the
// scenario file.
class RemoteConfigRunTest : public ::testing::Test {
 protected:
  RemoteConfigRunTest() : home(testing::FreshHome("remote")) {}
  testing::ProcessResult Run(const json& scenario) {
    const fs::path file = home / "scenario.json";
    std::ofstream(file) << scenario.dump();
    return testing::RunTilefall({"--headless", "--scenario", file.string()}, home);
  }
  // Reads the last line printed, so call it only for a run that printed something: back() on an
  // empty vector is undefined.
  static json Store(const testing::ProcessResult& run) { return json::parse(run.stdoutLines.back())["store"]; }
  fs::path home;
};

TEST_F(RemoteConfigRunTest, ALoopbackServerAnswersTheFetchOfTheGameScene) {
  testing::LocalHttpServer server;
  int fetches = 0;
  // The handler captures fetches by reference, and the count is compared only after Run has
  // returned and the game's process has ended.
  server.server().Get("/config", [&](const httplib::Request&, httplib::Response& response) {
    ++fetches;
    response.set_content(R"({"Mood": 1, "UpMik": 1, "Mood2": 1, "x3": 700, "Smeh1": "one two three"})", "application/json");
  });
  server.Start();
  // The scenario has no remote step, so the values checked below can only come from the server's
  // answer.
  const testing::ProcessResult run = Run({{"scene", "Game"},
                                          {"settings", {{"remoteConfigUrl", server.Url("/config")}}},
                                          {"steps", json::array({json{{"realtime", 0.5}}})}});
  ASSERT_EQ(run.exitCode, 0) << run.stderrText;
  EXPECT_EQ(fetches, 1);
  const json store = Store(run);
  EXPECT_EQ(store["Moo1"], json({{"int", 1}}));
  // The store's names differ from those in the response: 700 is sent as x3 and expected under ha6,
  // and the text sent as Smeh1 is expected under B1.
  EXPECT_EQ(store["ha6"], json({{"int", 700}}));
  EXPECT_EQ(store["B1"], json({{"string", "one two three"}}));
}

TEST_F(RemoteConfigRunTest, AServerErrorIsAFailedFetchAndARemoteStepIsThenRefused) {
  testing::LocalHttpServer server;
  server.server().Get("/config", [](const httplib::Request&, httplib::Response& response) { response.status = 500; });
  server.Start();
  // Steps are numbered from 0: the realtime step is step 0 and the remote step is step 1, the one
  // the error must name.
  const testing::ProcessResult run = Run({{"scene", "Game"},
                                          {"settings", {{"remoteConfigUrl", server.Url("/config")}}},
                                          {"steps", json::array({json{{"realtime", 0.3}}, json{{"remote", {{"status", "success"}}}}})}});
  EXPECT_EQ(run.exitCode, 3) << "the steps do not answer a real address";
  EXPECT_NE(run.stderrText.find("step 1"), std::string::npos) << run.stderrText;
}

}  // namespace
}  // namespace tf
