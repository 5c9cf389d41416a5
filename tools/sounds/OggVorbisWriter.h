#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tf::sounds {

// Mono Ogg Vorbis files from float samples (libvorbisenc, variable bit rate). The same samples
// give the same bytes: the stream's serial number is fixed, the comment header carries nothing
// but the library's own vendor string, and the encoder does plain float arithmetic.
class OggVorbisWriter {
 public:
  static constexpr double kQuality = 0.3;     // about 80 kbit/s for mono at 32 kHz
  static constexpr int kSerial = 0x54464D31;  // "TFM1"

  // Writes through a temporary file and renames, as PcmWav does. False, with `error`, when the
  // encoder refuses the format or the file cannot be written.
  static bool Write(const std::filesystem::path& file, const std::vector<float>& samples, int sampleRate,
                    std::string* error = nullptr);
};

}  // namespace tf::sounds
