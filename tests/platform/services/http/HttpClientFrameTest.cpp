// The HTTP client as the running game has it: made by WireServices from the settings, reached
// through HttpClient::Send, its answers arriving at frame step 6.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/Engine.h"
#include "platform/data/Settings.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Services.h"
#include "platform/services/WireServices.h"
#include "platform/services/http/HttpClient.h"
#include "platform/time/Clock.h"
#include "tests/support/LocalHttpServer.h"

namespace tf {
namespace {

// Notes, per frame, its Update, the answer's callback and where its routine got to.
class Fetcher : public Component {
 public:
  // Must be set before the first frame, since Update writes through it without a null check.
  std::vector<std::string>* trace = nullptr;

  void Update() override { trace->push_back("update " + Frame()); }
  // The url is taken by value because a coroutine keeps its parameters in its own frame; a
  // reference to the caller's temporary would dangle once the routine is suspended.
  Routine Fetch(std::string url) {
    HttpRequest request{.url = url};
    const HttpResponse response = co_await HttpClient::Send(std::move(request));
    trace->push_back("resumed " + Frame() + " with " + std::to_string(response.status) + " " + response.body);
  }
  static std::string Frame() { return std::to_string(Engine::Current().clock().frameCount()); }
};

class HttpClientFrameTest : public ::testing::Test {
 protected:
  HttpClientFrameTest() {
    server.server().Get("/config", [](const httplib::Request&, httplib::Response& response) {
      response.set_content("{}", "application/json");
    });
    // The route is registered before the server starts, and the client is wired only after that.
    server.Start();
    // Having settings is what makes WireServices create a client at all; the wiring test at the
    // end covers a run without them.
    auto settings = std::make_shared<Settings>(
        Settings::Load(std::filesystem::path(TILEFALL_SOURCE_DIR) / "assets" / "settings.json"));
    WireServices(engine, {.echoLogToStderr = false, .settings = settings});
  }

  // Until the client's thread has posted `count` answers for the main thread.
  void AwaitHandOvers(size_t count) {
    while (engine.services().mainThread.pendingCount() < count) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  // Declared before the engine and therefore destroyed after it, so the server outlives the client
  // that talks to it.
  testing::LocalHttpServer server;
  Engine engine;
  std::vector<std::string> trace;
};

TEST_F(HttpClientFrameTest, AnAnswerReachesItsRoutineAtStepSixOfTheFrameWhoseQueueHoldsIt) {
  Fetcher& fetcher = GameObject::Create("Fetcher").AddComponent<Fetcher>();
  fetcher.trace = &trace;
  // Gives the fetcher one ordinary frame first, so the trace starts with "update 1" and the
  // answers belong to frame 2.
  engine.RunFrame();
  // The routine runs up to its co_await inside this call, so its request is on its way before the
  // next frame. AwaitHandOvers(2) would never return otherwise.
  fetcher.StartCoroutine(fetcher.Fetch(server.Url("/config")));
  HttpClient::Send({.url = server.Url("/config")}).Then(&fetcher, [this](const HttpResponse& response) {
    trace.push_back("then " + Fetcher::Frame() + " with " + std::to_string(response.status));
  });

  // One hand-over for each request. Waiting here puts both answers in the queue before frame 2
  // starts, so timing on the network cannot change the order checked below.
  AwaitHandOvers(2);
  EXPECT_EQ(trace, std::vector<std::string>{"update 1"}) << "nothing arrives between frames";
  engine.RunFrame();
  // The routine sent its request first but comes last: its answer is stored as the queue drains,
  // and the routine goes on only afterwards.
  EXPECT_EQ(trace, (std::vector<std::string>{"update 1", "update 2", "then 2 with 200", "resumed 2 with 200 {}"}))
      << "after Update; callbacks as the queue drains, then the routines that wait";
}

TEST(HttpClientWiringTest, ARunWithoutSettingsHasNoClient) {
  Engine engine;
  WireServices(engine, {.echoLogToStderr = false});
  EXPECT_EQ(engine.services().http, nullptr);
}

}  // namespace
}  // namespace tf
