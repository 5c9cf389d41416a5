#pragma once
#include <string>

namespace tf {

class Settings;

// The scene values an editor would hold, read from the build settings once at start.
struct GameConfig {
  float splashTime = 1.0f;  // seconds of the splash's closing count
  std::string packageId;
  std::string version;

  // Throws SettingsError naming the first bad setting.
  static GameConfig FromSettings(const Settings& settings);
};

}  // namespace tf
