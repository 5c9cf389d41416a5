// tilefall-sounds: renders the game's sounds into 16-bit mono WAV files.
//   tilefall-sounds --out FOLDER     writes Click.wav, Win.wav and BGMUSIC1.wav
// The build runs it, so the sounds are never stored in the repository; every run writes the
// same bytes.
#include <CLI/CLI.hpp>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "tools/sounds/GameSounds.h"
#include "tools/sounds/PcmWav.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  CLI::App cli{"Renders the game's sounds as 16-bit mono WAV files"};
  std::string out;
  cli.add_option("--out", out, "The folder to write into (created when missing)")->required();
  CLI11_PARSE(cli, argc, argv);

  std::error_code error;
  fs::create_directories(out, error);
  if (error) {
    std::cerr << "tilefall-sounds: cannot create " << out << ": " << error.message() << "\n";
    return 1;
  }
  using tf::sounds::GameSounds;
  const std::vector<std::pair<std::string, std::function<std::vector<float>()>>> sounds{
      {"Click.wav", GameSounds::Click}, {"Win.wav", GameSounds::Win}, {"BGMUSIC1.wav", GameSounds::Music}};
  for (const auto& [file, render] : sounds) {
    if (!tf::sounds::PcmWav::Write(fs::path(out) / file, render(), GameSounds::kSampleRate)) {
      std::cerr << "tilefall-sounds: cannot write " << (fs::path(out) / file).string() << "\n";
      return 1;
    }
  }
  return 0;
}
