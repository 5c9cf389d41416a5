#pragma once
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/Engine.h"
#include "scenes/GameConfig.h"

namespace tf {

// How a run of the game is set up: where its files are and what it overrides.
struct SessionOptions {
  std::filesystem::path assetsFolder{};
  // The store file; empty means a fresh store in a temporary folder removed at the end.
  std::filesystem::path storeFile{};
  std::optional<std::uint32_t> seed{};  // none: from the system's entropy, as a player's game
  double fps = 60.0;
  bool realClock = false;  // the window and the terminal follow the wall clock
  bool echoLogToStderr = true;
  bool recordEvents = false;
  // Keeps every sample the mixer produces on the game clock (headless `--audio-out`).
  bool recordAudio = false;
  nlohmann::json settingsOverrides = nlohmann::json::object();
  // The settings already read and laid over, and the configuration they give (the headless
  // runner checks them before the session starts); none: read from the assets folder here.
  std::shared_ptr<Settings> settings{};
  std::optional<GameConfig> config{};
  // The remote configuration answers the headless runner's `remote` steps.
  bool scriptRemoteConfig = false;
  // Form posts are answered 200 at once by a recorder, unless they go to a loopback http://
  // address (headless scenario runs); the window, the terminal and the demo post for real.
  bool recordFormPosts = false;
  std::optional<std::string> language{};  // none: the process locale's
  std::optional<std::tm> now{};           // the local date and time at the start; none: the machine's
  std::optional<std::string> version{};
};

// One running game: the engine with its services, the validated configuration and the scenes.
// Throws SettingsError (one line naming the setting) when the settings cannot be used.
class GameSession {
 public:
  explicit GameSession(const SessionOptions& options);
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  // Asks for the first scene; it is built at the start of the next frame.
  void Begin(const std::string& firstScene);

  Engine& engine() { return *engine_; }
  const GameConfig& config() const { return config_; }
  const std::filesystem::path& storeFile() const { return storeFile_; }

  // The store file of a player's own game.
  static std::filesystem::path DefaultStoreFile();

 private:
  std::unique_ptr<Engine> engine_;
  GameConfig config_;
  std::filesystem::path temporaryFolder_;
  std::filesystem::path storeFile_;
};

}  // namespace tf
