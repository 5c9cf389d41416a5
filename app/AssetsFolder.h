#pragma once
#include <filesystem>
#include <optional>

namespace tf {

// The packaged assets: the --assets folder when given, else assets/ beside the installed
// binary's source tree (build/../assets), else the folder this build was configured from.
std::filesystem::path FindAssetsFolder(const std::optional<std::filesystem::path>& requested,
                                       const std::filesystem::path& executable);

}  // namespace tf
