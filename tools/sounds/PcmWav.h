#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace tf::sounds {

// 16-bit PCM mono WAV: the 44-byte RIFF header, then the samples, little-endian.
class PcmWav {
 public:
  // Samples within -1..1 (beyond that they are clipped), rounded to the nearest step.
  static std::string Encode(const std::vector<float>& samples, int sampleRate);
  // Writes through a temporary file and renames, so a build that stops halfway never leaves a
  // short file with a fresh time stamp. False when the file cannot be written.
  static bool Write(const std::filesystem::path& file, const std::vector<float>& samples, int sampleRate);
};

}  // namespace tf::sounds
