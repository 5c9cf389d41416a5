// Tilefall: starts the game in the front-end the machine offers, or runs a scenario headless.
#include <CLI/CLI.hpp>

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "app/AssetsFolder.h"
#include "app/GameSession.h"
#include "app/HeadlessDemo.h"
#include "app/HeadlessRunner.h"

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
  std::optional<std::uint32_t> seed;
  int autoplay = 0;
  cli.add_flag("--headless", headless, "Run without a display (the only front-end of this build)");
  // An unreadable scenario file is the runner's to report, with its own exit code.
  cli.add_option("--scenario", scenario, "Play this scenario file and print its snapshots");
  cli.add_option("--store", store, "The store file (default: the player's data folder; a fresh one for scenarios)");
  cli.add_option("--seed", seed, "Seed of the random source (over the scenario's own)");
  cli.add_option("--autoplay", autoplay, "Play N levels from the stored level on, moved by the built-in solver")
      ->check(CLI::Range(1, 100000));
  cli.add_option("--assets", assets, "The assets folder")->check(CLI::ExistingDirectory);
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
    return tf::RunScenario(options, std::cout, std::cerr);
  }
  (void)headless;  // every start is headless until the window and terminal front-ends exist
  const std::filesystem::path storeFile = store.empty() ? tf::GameSession::DefaultStoreFile() : std::filesystem::path(store);
  if (autoplay > 0) return tf::RunHeadlessDemo(assetsFolder, storeFile, autoplay, false, std::cout, std::cerr);
  return tf::RunHeadlessDemo(assetsFolder, storeFile, kDemoLevels, true, std::cout, std::cerr);
}
