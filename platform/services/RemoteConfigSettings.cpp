/*
 * Reads the address and size limit from the settings, and turns a file address into a path.
 */
#include "platform/services/RemoteConfigSettings.h"

#include "platform/data/Settings.h"

namespace tf {
namespace {
constexpr std::string_view kFileScheme = "file://";
}  // namespace

RemoteConfigSettings RemoteConfigSettings::Read(const Settings& settings) {
  RemoteConfigSettings remote;
  const std::string url = settings.Text("remoteConfigUrl");
  const bool file = url.starts_with(kFileScheme) && url.size() > kFileScheme.size();
  remote.url = file ? url : settings.Url("remoteConfigUrl");
  if (settings.Has("remoteConfigMaxBytes"))
    remote.maxBytes = static_cast<std::size_t>(settings.Integer("remoteConfigMaxBytes", 1, 64 << 20));
  return remote;
}

std::filesystem::path RemoteConfigSettings::File(const std::filesystem::path& assetsFolder) const {
  if (!url.starts_with(kFileScheme)) return {};
  const std::filesystem::path path = url.substr(kFileScheme.size());
  return path.is_absolute() ? path : assetsFolder / path;
}

}  // namespace tf
