#include "app/GameSession.h"

#include <system_error>

#include "platform/services/Analytics.h"
#include "platform/data/DataPaths.h"
#include "platform/services/DebugLog.h"
#include "platform/data/KeyValueStore.h"
#include "platform/audio/NullAudioOutput.h"
#include "platform/data/Resources.h"
#include "platform/data/Settings.h"
#include "scenes/GameScenes.h"

namespace tf {

GameSession::GameSession(const SessionOptions& options)
    : engine_(std::make_unique<Engine>(options.realClock ? Clock::Real() : Clock::Fixed(1.0 / options.fps))) {
  Settings settings = Settings::Load(options.assetsFolder / "settings.json");
  settings.Merge(options.settingsOverrides);
  config_ = GameConfig::FromSettings(settings);

  if (options.storeFile.empty()) {
    temporaryFolder_ = DataPaths::MakeTempFolder("tilefall-run-");
    storeFile_ = temporaryFolder_ / "store.db";
  } else {
    storeFile_ = options.storeFile;
  }

  std::error_code ec;
  if (storeFile_.has_parent_path()) std::filesystem::create_directories(storeFile_.parent_path(), ec);
  engine_->events().SetRecording(options.recordEvents);
  // The log lives beside the store so a player's bug report needs one folder.
  engine_->SetLog(std::make_unique<DebugLog>(storeFile_.parent_path() / "tilefall.log", options.echoLogToStderr));
  engine_->SetStore(std::make_unique<KeyValueStore>(storeFile_, [](const std::string& line) { Engine::Log(line); }));
  engine_->SetAnalytics(std::make_unique<Analytics>(storeFile_.parent_path() / "analytics.jsonl"));
  engine_->SetResources(std::make_unique<Resources>(options.assetsFolder / "Game" / "Resources"));
  engine_->random().Seed(options.seed);
  engine_->audio().SetOutput(std::make_unique<NullAudioOutput>());
  if (options.recordAudio) engine_->audio().StartRecording();

  Application& application = engine_->application();
  application.packageId = config_.packageId;
  application.version = options.version.value_or(config_.version);
  if (options.language) application.systemLanguage = *options.language;

  RegisterGameScenes(engine_->scenes(), config_);
}

GameSession::~GameSession() {
  // The scene goes first (its OnDestroy hooks may still use the store), then the files close.
  engine_.reset();
  if (temporaryFolder_.empty()) return;
  std::error_code ec;
  std::filesystem::remove_all(temporaryFolder_, ec);
}

void GameSession::Begin(const std::string& firstScene) { engine_->scenes().RequestLoad(firstScene); }

std::filesystem::path GameSession::DefaultStoreFile() { return DataPaths::UserDataFolder() / "store.db"; }

}  // namespace tf
