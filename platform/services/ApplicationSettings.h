#pragma once
#include <cstdint>
#include <string>

namespace tf {

class Settings;

// The application's own build settings, section "app": what it is called, its version, and
// how large its debug log and its analytics file grow before each is rotated.
struct ApplicationSettings {
  std::string packageId;  // "com.example.game"
  std::string version;    // "1.0.3"
  std::uintmax_t fileLimitBytes = std::uintmax_t{4} << 20;  // "app.fileLimitBytes", optional: 4 KiB to 1 GiB

  // Throws SettingsError naming the first bad setting.
  static ApplicationSettings Read(const Settings& settings);
};

}  // namespace tf
