// tilefall-sounds: renders the game's sounds.
//   tilefall-sounds --out FOLDER     writes Click.wav and Win.wav (16-bit mono WAV) and
//                                    BGMUSIC1.ogg (mono Ogg Vorbis, which the game streams)
// The build runs it, so the sounds are never stored in the repository; every run writes the
// same bytes.
#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

#include "tools/sounds/GameSounds.h"
#include "tools/sounds/OggVorbisWriter.h"
#include "tools/sounds/PcmWav.h"

namespace fs = std::filesystem;
using tf::sounds::GameSounds;

namespace {

int Refuse(const std::string& why) {
  std::cerr << "tilefall-sounds: " << why << "\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Renders the game's sounds: the effects as 16-bit mono WAV, the music as Ogg Vorbis"};
  std::string out;
  cli.add_option("--out", out, "The folder to write into (created when missing)")->required();
  CLI11_PARSE(cli, argc, argv);

  std::error_code error;
  fs::create_directories(out, error);
  if (error) return Refuse("cannot create " + out + ": " + error.message());
  for (const auto& [file, samples] : {std::pair{"Click.wav", GameSounds::Click()}, std::pair{"Win.wav", GameSounds::Win()}}) {
    if (!tf::sounds::PcmWav::Write(fs::path(out) / file, samples, GameSounds::kSampleRate)) {
      return Refuse("cannot write " + (fs::path(out) / file).string());
    }
  }
  std::string why;
  if (!tf::sounds::OggVorbisWriter::Write(fs::path(out) / "BGMUSIC1.ogg", GameSounds::Music(), GameSounds::kMusicRate, &why)) {
    return Refuse(why);
  }
  return 0;
}
