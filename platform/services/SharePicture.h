#pragma once
#include <filesystem>
#include <optional>

namespace tf {

// The picture a share sends: the whole drawn frame of the app's screen, 24-bit RGB, written as
// "shared img.png" in the temporary cache folder (each share replaces the last). The pixels
// are released before this returns; only the file outlives it. Nothing when the run draws no
// screen or the file cannot be written (one log line says which).
std::optional<std::filesystem::path> SaveSharePicture();

}  // namespace tf
