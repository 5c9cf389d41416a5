/*
 * Finds a folder by probing for settings.json. Only the two guesses near the executable are
 * probed; a requested folder and the compiled-in fallback are returned as they are.
 */
#include "app/AssetsFolder.h"

#include <system_error>

namespace tf {
namespace {
bool LooksLikeAssets(const std::filesystem::path& folder) {
  std::error_code ec;
  return std::filesystem::is_regular_file(folder / "settings.json", ec);
}
}  // namespace

std::filesystem::path FindAssetsFolder(const std::optional<std::filesystem::path>& requested,
                                       const std::filesystem::path& executable) {
  if (requested) return *requested;
  std::error_code ec;
  const std::filesystem::path binary = std::filesystem::weakly_canonical(executable, ec);
  if (!ec && binary.has_parent_path()) {
    // For /a/build/tilefall this tries /a/build/assets, then /a/assets.
    for (const auto& candidate : {binary.parent_path() / "assets", binary.parent_path().parent_path() / "assets"})
      if (LooksLikeAssets(candidate)) return candidate;
  }
  return TILEFALL_ASSETS_DIR;
}

}  // namespace tf
