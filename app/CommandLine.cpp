#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <ostream>
#include <string>

#include "platform/base/MessageLine.h"
#include "platform/data/StorePath.h"

namespace tf {
namespace {

struct Flags {
  bool window = false;
  bool terminal = false;
  bool headless = false;
  std::string frameSize;
};

// The widest side a headless frame may have, so a typo cannot ask for gigabytes.
constexpr int kLargestFrameSide = 4096;

// "WIDTHxHEIGHT" in pixels, each side from 1 to kLargestFrameSide.
bool ReadFrameSize(const std::string& text, int& width, int& height) {
  int w = 0, h = 0;
  char x = 0, rest = 0;
  if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &rest) != 3 || x != 'x') return false;
  if (w < 1 || h < 1 || w > kLargestFrameSide || h > kLargestFrameSide) return false;
  width = w;
  height = h;
  return true;
}

// The options, and which of them do not fit together: CLI11 refuses those as parse errors.
void Declare(CLI::App& cli, CommandLine& line, Flags& flags) {
  CLI::Option* window = cli.add_flag("--window", flags.window, "Play in a window");
  CLI::Option* terminal = cli.add_flag("--terminal", flags.terminal, "Play in this terminal");
  CLI::Option* headless = cli.add_flag("--headless", flags.headless, "No display: a scenario, an autoplay, or a short demo");
  CLI::Option* frames = cli.add_option("--frames", line.frames, "With --window: close after this many frames (smoke tests)")
                            ->check(CLI::Range(1, 10000000));
  // An unreadable scenario file is the runner's to report, with its own exit code.
  CLI::Option* scenario = cli.add_option("--scenario", line.scenario, "Play this scenario file headless and print its snapshots");
  // A named pipe or a device would hang the store's first read or feed it without end.
  cli.add_option("--store", line.store, "The store file (default: the player's; a fresh one for a scenario or the demo)")
      ->check(CLI::Validator(
          [](const std::string& file) {
            const std::string problem = StorePath::Problem(file);
            return problem.empty() ? problem : file + " " + problem;
          },
          "FILE"));
  cli.add_option("--seed", line.seed, "Seed of the random source (over a scenario's own)");
  CLI::Option* autoplay = cli.add_option("--autoplay", line.autoplay, "Play N levels headless from the stored level on, moved by the built-in solver")
                              ->check(CLI::Range(1, 100000));
  cli.add_option("--assets", line.assets, "The assets folder")->check(CLI::ExistingDirectory);
  CLI::Option* audioOut = cli.add_option("--audio-out", line.audioOut, "With --scenario: write the run's sound here (16-bit PCM WAV, 48 kHz stereo)");
  CLI::Option* frameOut = cli.add_option("--frame-out", line.frameOut, "With --scenario: write the last drawn frame here (PNG)");
  CLI::Option* frameSize =
      cli.add_option("--frame-size", flags.frameSize, "With --scenario: the headless screen in pixels, WIDTHxHEIGHT (default 540x960)")
          ->check(CLI::Validator(
              [](const std::string& text) {
                int w = 0, h = 0;
                return ReadFrameSize(text, w, h) ? std::string()
                                                 : "wants WIDTHxHEIGHT in pixels, up to " + std::to_string(kLargestFrameSide) + " a side";
              },
              "WxH"));

  window->excludes(terminal)->excludes(headless);
  terminal->excludes(headless);
  frames->needs(window);
  for (CLI::Option* run : {scenario, autoplay}) run->excludes(window)->excludes(terminal);
  scenario->excludes(autoplay);
  audioOut->needs(scenario);
  frameOut->needs(scenario);
  frameSize->needs(scenario);
  cli.footer("Exit codes: 0 done, 1 the game cannot start, 2 the command line or the scenario file cannot be used, "
             "3 a scenario step or an autoplayed level failed.");
}

CommandLine::Frontend FrontendOf(const CommandLine& line, const Flags& flags) {
  using Frontend = CommandLine::Frontend;
  if (flags.window) return Frontend::Window;
  if (flags.terminal) return Frontend::Terminal;
  if (flags.headless || !line.scenario.empty() || line.autoplay > 0) return Frontend::Headless;
  return Frontend::Any;
}

// CLI11's messages, flattened to the one line a mistake gets; any other control character (in
// a path the player gave) is shown escaped, so it cannot move the cursor or clear the line.
std::string OneLine(std::string text) {
  for (char& c : text) c = c == '\n' ? ' ' : c;
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return MessageLine(text);
}

}  // namespace

std::optional<CommandLine> CommandLine::Read(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
                                             int& exitCode) {
  CLI::App cli{"Tilefall: slide the cube, take every gem, watch the tiles fall."};
  CommandLine line;
  Flags flags;
  Declare(cli, line, flags);
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    if (error.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) {
      exitCode = cli.exit(error, out, err);  // --help
      return std::nullopt;
    }
    err << "tilefall: " << OneLine(error.what()) << " (--help lists the options)\n";
    exitCode = kUnusable;
    return std::nullopt;
  }
  line.frontend = FrontendOf(line, flags);
  if (!flags.frameSize.empty()) ReadFrameSize(flags.frameSize, line.frameWidth, line.frameHeight);
  exitCode = 0;
  return line;
}

}  // namespace tf
