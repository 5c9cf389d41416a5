#pragma once
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "platform/audio/AudioClip.h"

namespace tf {

// 16-bit PCM WAV files, read into and written from float samples (-1..1, interleaved).
// Reading takes the plain PCM header and its WAVE_FORMAT_EXTENSIBLE form, mono or stereo,
// skips chunks it does not know, and refuses anything else with a reason. Both ways scale by
// 32768 (+1.0 is written as 32767); writing clips to -1..1 and writes NaN as 0, so a sample
// reads back within 1/32768 of what was written.
class WavFile {
 public:
  // The clip's name is left empty. On failure `error` (if given) says what is wrong, e.g.
  // "not a RIFF/WAVE file" or "24-bit samples; only 16-bit PCM is read".
  static std::optional<AudioClip> Read(const std::filesystem::path& file, std::string* error = nullptr);
  // The same from the bytes of a whole file already in memory.
  static std::optional<AudioClip> Parse(std::span<const unsigned char> bytes, std::string* error = nullptr);

  // Writes and closes the whole file; false (with `error`) when it cannot be written.
  static bool Write(const std::filesystem::path& file, int sampleRate, int channels,
                    std::span<const float> samples, std::string* error = nullptr);
};

}  // namespace tf
