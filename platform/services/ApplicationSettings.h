#pragma once
#include <string>

namespace tf {

class Settings;

// The application's own build settings, section "app": what it is called and its version.
struct ApplicationSettings {
  std::string packageId;  // "com.example.game"
  std::string version;    // "1.0.3"

  // Throws SettingsError naming the first bad setting.
  static ApplicationSettings Read(const Settings& settings);
};

}  // namespace tf
