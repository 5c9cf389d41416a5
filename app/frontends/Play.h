#pragma once
#include <filesystem>

namespace tf {

// The game as a player starts it, on the wall clock, from the splash: in an SDL2 window, or
// in the terminal it was started from. Each returns the process exit code.
int PlayInWindow(const std::filesystem::path& assetsFolder, const std::filesystem::path& storeFile, int maxFrames = 0);
int PlayInTerminal(const std::filesystem::path& assetsFolder, const std::filesystem::path& storeFile);

}  // namespace tf
