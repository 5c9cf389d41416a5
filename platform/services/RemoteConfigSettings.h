#pragma once
#include <cstddef>
#include <filesystem>
#include <string>

namespace tf {

class Settings;

// Where the remote configuration comes from (setting "remoteConfigUrl"): an https:// address,
// an http:// address of this machine (tests and tools), or a file:// address, whose relative
// path is taken from the assets folder ("file://remote-config.json"); and how large an answer
// may be ("remoteConfigMaxBytes", optional).
struct RemoteConfigSettings {
  std::string url;
  std::size_t maxBytes = 1 << 20;

  // Throws SettingsError naming the setting.
  static RemoteConfigSettings Read(const Settings& settings);
  // The file of a file:// address, resolved against `assetsFolder`; empty for other addresses.
  std::filesystem::path File(const std::filesystem::path& assetsFolder) const;
};

}  // namespace tf
