// Tilefall: starts the game in the front-end the machine offers, or runs a scenario headless.
#include <CLI/CLI.hpp>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include <unistd.h>

#include "app/AssetsFolder.h"
#include "app/GameSession.h"
#include "app/headless/HeadlessDemo.h"
#include "app/headless/HeadlessRunner.h"
#include "app/frontends/Play.h"

namespace {
// A short look at the game for a machine with no screen at all.
constexpr int kDemoLevels = 3;
}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Tilefall: slide the cube, take every gem, watch the tiles fall."};
  bool headless = false;
  std::string scenario;
  std::string store;
  std::string assets;
  std::string audioOut;
  std::optional<std::uint32_t> seed;
  int autoplay = 0;
  bool window = false;
  bool terminal = false;
  std::string frameOut;
  int frames = 0;
  cli.add_flag("--window", window, "Play in a window");
  cli.add_flag("--terminal", terminal, "Play in this terminal");
  cli.add_flag("--headless", headless, "No display: a scenario, an autoplay, or a short demo");
  cli.add_option("--frames", frames, "With --window: close after this many frames (smoke tests)")->check(CLI::Range(1, 10000000));
  // An unreadable scenario file is the runner's to report, with its own exit code.
  cli.add_option("--scenario", scenario, "Play this scenario file and print its snapshots");
  cli.add_option("--store", store, "The store file (default: the player's data folder; a fresh one for scenarios)");
  cli.add_option("--seed", seed, "Seed of the random source (over the scenario's own)");
  cli.add_option("--autoplay", autoplay, "Play N levels from the stored level on, moved by the built-in solver")
      ->check(CLI::Range(1, 100000));
  cli.add_option("--assets", assets, "The assets folder")->check(CLI::ExistingDirectory);
  cli.add_option("--audio-out", audioOut, "With --scenario: write the run's sound here (16-bit PCM WAV, 48 kHz stereo)");
  cli.add_option("--frame-out", frameOut, "With --scenario: write the last drawn frame here (PNG)");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return cli.exit(error);
  }

  std::optional<std::filesystem::path> requestedAssets;
  if (!assets.empty()) requestedAssets = assets;
  const std::filesystem::path assetsFolder = tf::FindAssetsFolder(requestedAssets, argv[0]);

  if (!scenario.empty()) {
    tf::RunnerOptions options;
    options.scenarioFile = scenario;
    options.assetsFolder = assetsFolder;
    options.storeFile = store;
    options.seed = seed;
    options.audioOut = audioOut;
    options.frameOut = frameOut;
    return tf::RunScenario(options, std::cout, std::cerr);
  }
  const std::filesystem::path storeFile = store.empty() ? tf::GameSession::DefaultStoreFile() : std::filesystem::path(store);
  if (autoplay > 0) {
    return tf::RunHeadlessDemo({.assetsFolder = assetsFolder,
                                .storeFile = storeFile,
                                .seed = seed,
                                .levels = autoplay,
                                .mode = tf::DemoOptions::Mode::Autoplay},
                               std::cout, std::cerr);
  }

  // A display gets the window, a terminal the terminal, anything else the demo.
  const bool display = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
  const bool tty = ::isatty(STDIN_FILENO) && ::isatty(STDOUT_FILENO);
  if (window || (!terminal && !headless && display)) {
    const int code = tf::PlayInWindow(assetsFolder, storeFile, frames);
    // A display that refuses a window still leaves the terminal, if there is one.
    if (code == 0 || window || !tty) return code;
  }
  if (terminal || (!headless && tty)) return tf::PlayInTerminal(assetsFolder, storeFile);
  // The demo is a look at the game, not a player's session: it keeps to a fresh store.
  return tf::RunHeadlessDemo({.assetsFolder = assetsFolder, .storeFile = store, .seed = seed, .levels = kDemoLevels},
                             std::cout, std::cerr);
}
