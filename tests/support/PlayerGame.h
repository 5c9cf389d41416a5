#pragma once
// A player's game for the form posts' tests: the store's file and the real HTTP client.
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/Engine.h"
#include "platform/data/Settings.h"
#include "platform/services/DebugLog.h"
#include "platform/services/Services.h"
#include "platform/services/WireServices.h"
#include "platform/time/Clock.h"

namespace tf::testing {

// One run of the game on `storeFile`, posting for real, with a client that gives up after half a
// second. Keeps its log lines and the time of each post handed to the client.
class PlayerGame {
 public:
  explicit PlayerGame(const std::filesystem::path& storeFile) {
    auto settings = std::make_shared<Settings>(
        Settings::Load(std::filesystem::path(TILEFALL_SOURCE_DIR) / "assets" / "settings.json"));
    settings->Merge({{"http", {{"connectTimeoutSeconds", 0.5}, {"totalTimeoutSeconds", 0.5}}}});
    WireServices(
        engine,
        {.storeFile = storeFile, .echoLogToStderr = false, .seed = 1, .recordEvents = true, .settings = settings});
    engine.services().log->AddObserver([this](const std::string& line) { log.push_back(line); });
  }

  // Frames until `done`, at most `gameSeconds` of game time; between frames it waits a moment
  // (2 ms at most) for the network, so game time moves on by frames, not by wall time.
  bool RunUntil(const std::function<bool()>& done, double gameSeconds = 60.0,
                const std::function<void()>& eachFrame = {}) {
    const double end = engine.clock().time() + gameSeconds;
    while (engine.clock().time() < end) {
      engine.RunFrame();
      for (const auto& event : engine.services().events.TakeAll())
        if (event["kind"] == "post") handedOver.push_back({engine.clock().time(), event["body"]});
      if (eachFrame) eachFrame();
      if (done()) return true;
      const auto wait = std::chrono::steady_clock::now() + std::chrono::milliseconds(2);
      while (engine.services().mainThread.pendingCount() == 0 && std::chrono::steady_clock::now() < wait)
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return done();
  }

  struct HandOver {
    double time;
    std::string body;
  };
  std::vector<std::string> log;  // before the engine: its teardown may still log
  std::vector<HandOver> handedOver;
  Engine engine{Clock::Fixed()};
};

}  // namespace tf::testing
