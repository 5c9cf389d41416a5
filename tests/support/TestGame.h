#pragma once
// A running engine on real services for tests that build their own small scenes.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Engine.h"
#include "platform/base/Math.h"
#include "platform/data/DataPaths.h"
#include "platform/data/KeyValueStore.h"
#include "platform/data/Resources.h"
#include "platform/data/Settings.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/DebugLog.h"
#include "platform/services/Services.h"
#include "platform/services/WireServices.h"
#include "platform/time/Clock.h"

namespace tf {

// A fresh temporary folder, removed with everything in it.
struct TempFolder {
  std::filesystem::path path = DataPaths::MakeTempFolder("tf_test_");
  TempFolder() = default;
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

// The store is SQLite at <folder>/prefs.db, resources are read from <folder>/Game/Resources,
// the settings are the shipped assets/settings.json with `settingsOverrides` laid over them, the
// random source starts from seed 1, the remote configuration answers what the test scripts
// (Services::remoteScript), form posts are answered 200 by the recorder (or go to a loopback
// http:// server), and every log line is kept in `log`. Reopening on the same folder is
// a second run of the game.
class TestGame {
 public:
  explicit TestGame(std::filesystem::path folder, const nlohmann::json& settingsOverrides = nlohmann::json::object())
      : folder_(std::move(folder)) {
    std::filesystem::create_directories(resourcesRoot());
    auto settings = std::make_shared<Settings>(Settings::Load(std::filesystem::path(TILEFALL_SOURCE_DIR) / "assets" / "settings.json"));
    settings->Merge(settingsOverrides);
    WireServices(engine, {.storeFile = folder_ / "prefs.db",
                          .assetsFolder = std::filesystem::path(TILEFALL_SOURCE_DIR) / "assets",
                          .resourcesRoot = resourcesRoot(),
                          .echoLogToStderr = false,
                          .seed = 1,
                          .settings = std::move(settings),
                          .scriptRemoteConfig = true,
                          .recordFormPosts = true});
    engine.services().log->AddObserver([this](const std::string& line) { log.push_back(line); });
  }

  std::filesystem::path resourcesRoot() const { return folder_ / "Game" / "Resources"; }
  KeyValueStore& store() { return *engine.services().store; }
  Resources& resources() { return *engine.services().resources; }

  // Registers the scene, asks for it and runs the frame that builds and starts it.
  void Open(const std::string& name, SceneManager::Builder builder) {
    engine.scenes().Register(name, std::move(builder));
    engine.scenes().RequestLoad(name);
    engine.RunFrame();
  }
  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) engine.RunFrame();
  }

  std::vector<std::string> log;  // declared before the engine: the world's teardown may still log
  Engine engine{Clock::Fixed()};

 private:
  std::filesystem::path folder_;
};

// "(x, y, z)" with the shortest exact form of each number, for readable position tables.
inline std::string Where(Vector3 p) {
  char text[96];
  std::snprintf(text, sizeof text, "(%g, %g, %g)", static_cast<double>(p.x), static_cast<double>(p.y),
                static_cast<double>(p.z));
  return text;
}

}  // namespace tf
