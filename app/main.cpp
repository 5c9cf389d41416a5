// Tilefall: starts the game in the front-end the machine offers, or runs it headless.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include <unistd.h>

#include "app/AssetsFolder.h"
#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "app/frontends/Play.h"
#include "platform/base/MessageLine.h"
#include "app/headless/HeadlessDemo.h"
#include "app/headless/HeadlessRunner.h"

namespace {

using tf::CommandLine;
namespace fs = std::filesystem;

// A short look at the game for a machine with no screen at all.
constexpr int kDemoLevels = 3;

bool HasDisplay() { return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"); }
bool HasTerminal() { return ::isatty(STDIN_FILENO) && ::isatty(STDOUT_FILENO); }

fs::path PlayersStore(const CommandLine& line) {
  return line.store.empty() ? tf::GameSession::DefaultStoreFile() : line.store;
}

int RunHeadless(const CommandLine& line, const fs::path& assets) {
  if (!line.scenario.empty()) {
    return tf::RunScenario({.scenarioFile = line.scenario,
                            .assetsFolder = assets,
                            .storeFile = line.store,
                            .seed = line.seed,
                            .audioOut = line.audioOut,
                            .frameOut = line.frameOut,
                            .frameWidth = line.frameWidth,
                            .frameHeight = line.frameHeight},
                           std::cout, std::cerr);
  }
  if (line.autoplay > 0) {
    return tf::RunHeadlessDemo({.assetsFolder = assets,
                                .storeFile = PlayersStore(line),
                                .seed = line.seed,
                                .levels = line.autoplay,
                                .mode = tf::DemoOptions::Mode::Autoplay},
                               std::cout, std::cerr);
  }
  // The demo is a look at the game, not a player's session: it keeps to a fresh store.
  return tf::RunHeadlessDemo(
      {.assetsFolder = assets, .storeFile = line.store, .seed = line.seed, .levels = kDemoLevels}, std::cout,
      std::cerr);
}

// A display gets the window, a terminal the terminal, anything else the demo. When no window
// opens, the terminal takes over if there is one.
int Play(const CommandLine& line, const fs::path& assets) {
  const tf::PlayOptions play{
      .assetsFolder = assets, .storeFile = PlayersStore(line), .seed = line.seed, .maxFrames = line.frames};
  const bool terminal = HasTerminal();
  if (line.frontend == CommandLine::Frontend::Window || (line.frontend == CommandLine::Frontend::Any && HasDisplay())) {
    std::string refusal;
    if (const std::optional<int> code = tf::PlayInWindow(play, refusal)) return *code;
    if (!terminal) {
      std::cerr << tf::MessageLine(refusal) << '\n';
      return tf::kGameCannotStart;
    }
  }
  if (line.frontend != CommandLine::Frontend::Any || terminal) return tf::PlayInTerminal(play);
  return RunHeadless(line, assets);
}

}  // namespace

int main(int argc, char** argv) {
  int exitCode = 0;
  const std::optional<CommandLine> line = CommandLine::Read(argc, argv, std::cout, std::cerr, exitCode);
  if (!line) return exitCode;
  std::optional<fs::path> requestedAssets;
  if (!line->assets.empty()) requestedAssets = line->assets;
  const fs::path assets = tf::FindAssetsFolder(requestedAssets, argv[0]);
  if (line->frontend == CommandLine::Frontend::Headless) return RunHeadless(*line, assets);
  return Play(*line, assets);
}
