#pragma once
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>

namespace tf {

// What the command line asks for. Options that do not fit together never get this far: Read
// refuses them.
struct CommandLine {
  enum class Frontend { Any, Window, Terminal, Headless };
  // Any: the machine decides (a display gets the window, a terminal the terminal, else the demo).
  // A scenario or an autoplay is always headless.
  Frontend frontend = Frontend::Any;
  std::filesystem::path scenario{};     // play this file and print its snapshots
  int autoplay = 0;                     // play this many levels by the solver, from the stored one on
  std::filesystem::path store{};        // empty: the player's own (a fresh one for a scenario or the demo)
  std::filesystem::path assets{};       // empty: found beside the binary
  std::optional<std::uint32_t> seed{};
  std::filesystem::path audioOut{};     // a scenario's sound as WAV
  std::filesystem::path frameOut{};     // a scenario's last frame as PNG
  int frameWidth = 540;                 // the headless screen a scenario draws, portrait
  int frameHeight = 960;
  int frames = 0;                       // the window closes after this many frames; 0: when the player closes it

  // Exit code of a command line that cannot be used: one line on stderr says why.
  static constexpr int kUnusable = 2;

  // nullopt when there is nothing to run, with `exitCode` set: 0 after --help (its text on
  // `out`), kUnusable after a mistake (one line on `err`).
  static std::optional<CommandLine> Read(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
                                         int& exitCode);
};

}  // namespace tf
