#pragma once
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>

namespace tf {

struct DemoOptions {
  enum class Mode {
    // The short look at the game for a machine with no screen: plain lines say what each screen
    // showed, and a stored level past the last level file starts again from level 1.
    Demo,
    // --autoplay: one line per level; a level with no file to play is a failure.
    Autoplay,
  };
  std::filesystem::path assetsFolder{};
  std::filesystem::path storeFile{};  // empty: a fresh store in a temporary folder, removed at the end
  std::optional<std::uint32_t> seed{};
  int levels = 3;
  Mode mode = Mode::Demo;
};

// Plays the game headless as a player would start it: the splash, the menu, Play, and then
// `levels` levels played by the solver through the input axes (Autoplay). Returns the runner's
// exit codes: 0 every level was won, 1 the game cannot start, 3 a screen or a level did not go
// as a player's would (one line on `err`).
int RunHeadlessDemo(const DemoOptions& options, std::ostream& out, std::ostream& err);

}  // namespace tf
