/*
 * Assembles a playable game in one constructor: settings become the configuration, the store path
 * is settled, and both feed the service wiring before the scenes are registered. Begin then only
 * queues a scene, so frames must be run for anything to happen. The store, log and analytics share
 * one folder, which the destructor deletes if it was made for this run.
 */
#include "app/GameSession.h"

#include <system_error>

#include "navigation/SceneNames.h"
#include "platform/audio/Audio.h"
#include "platform/audio/NullAudioOutput.h"
#include "platform/data/DataPaths.h"
#include "platform/data/Settings.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Services.h"
#include "platform/services/SystemLanguage.h"
#include "platform/services/WireServices.h"
#include "platform/time/Clock.h"
#include "scenes/GameScenes.h"

namespace tf {

// Without the wall clock each frame advances by a fixed step: 60 fps gives 1/60 s, however long
// the frame really takes.
GameSession::GameSession(const SessionOptions& options)
    : engine_(std::make_unique<Engine>(options.realClock ? Clock::Real() : Clock::Fixed(1.0 / options.fps))) {
  std::shared_ptr<Settings> settings = options.settings;
  // Settings and configuration are taken over only as a pair. If either is missing both are
  // derived here, and the overrides are merged first so that the configuration sees them.
  if (!settings || !options.config) {
    settings = std::make_shared<Settings>(Settings::Load(options.assetsFolder / "settings.json"));
    settings->Merge(options.settingsOverrides);
    config_ = GameConfig::FromSettings(*settings);
  } else {
    config_ = *options.config;
  }

  if (options.storeFile.empty()) {
    temporaryFolder_ = DataPaths::MakeTempFolder("tilefall-run-");
    storeFile_ = temporaryFolder_ / "store.db";
  } else {
    storeFile_ = options.storeFile;
  }
  // The error is not examined here; a folder that already exists is the ordinary case.
  std::error_code ec;
  if (storeFile_.has_parent_path()) std::filesystem::create_directories(storeFile_.parent_path(), ec);

  // The log and the analytics live beside the store, so a player's bug report needs one folder.
  const std::filesystem::path folder = storeFile_.parent_path();
  WireServices(*engine_, {.storeFile = storeFile_,
                          .storeLastsOneRun = !temporaryFolder_.empty(),
                          .assetsFolder = options.assetsFolder,
                          .resourcesRoot = options.assetsFolder / "Game" / "Resources",
                          .logFile = folder / "tilefall.log",
                          .echoLogToStderr = options.echoLogToStderr,
                          .analyticsFile = folder / "analytics.jsonl",
                          .fileLimitBytes = config_.app.fileLimitBytes,
                          .seed = options.seed,
                          .recordEvents = options.recordEvents,
                          .settings = settings,
                          .scriptRemoteConfig = options.scriptRemoteConfig,
                          .recordFormPosts = options.recordFormPosts});
  // Starts on a null output, which a front-end can replace once the session exists.
  engine_->audio().SetOutput(std::make_unique<NullAudioOutput>());
  if (options.recordAudio) engine_->audio().StartRecording();

  Application& application = engine_->services().application;
  application.packageId = config_.app.packageId;
  application.version = options.version.value_or(config_.app.version);
  application.systemLanguage = options.language.value_or(SystemLanguage::FromEnvironment());
  application.storePageBase = config_.screens.links.storePageBase;
  application.fixedStart = options.now;

  RegisterGameScenes(engine_->scenes(), config_);
}

GameSession::~GameSession() {
  // The scene goes first (its OnDestroy hooks may still use the store), then the files close.
  engine_.reset();
  // The path is set only when the constructor made the folder, so a store file named by the caller
  // is never removed.
  if (temporaryFolder_.empty()) return;
  std::error_code ec;
  std::filesystem::remove_all(temporaryFolder_, ec);
}

void GameSession::Begin(const std::string& firstScene) { engine_->scenes().RequestLoad(firstScene); }

std::filesystem::path GameSession::DefaultStoreFile() { return DataPaths::UserDataFolder() / "store.db"; }

}  // namespace tf
