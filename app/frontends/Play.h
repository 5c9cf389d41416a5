#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace tf {

struct PlayOptions {
  std::filesystem::path assetsFolder{};
  std::filesystem::path storeFile{};  // the player's saved game
  std::optional<std::uint32_t> seed{};
  int maxFrames = 0;  // the window closes after this many frames (smoke tests); 0: when the player closes it
};

// The game as a player starts it, on the wall clock, from the splash, with sound. The debug log
// goes to its file only.

// In an SDL2 window: the exit code once it was played; nullopt when no window opens here, with
// the one line that says why in `refusal` (nothing is printed, so the caller may try the terminal).
std::optional<int> PlayInWindow(const PlayOptions& options, std::string& refusal);

// In the terminal it was started from: the exit code. Nothing but the game writes on the
// terminal's screen while it plays: standard error goes to the log file until the terminal is
// restored.
int PlayInTerminal(const PlayOptions& options);

}  // namespace tf
