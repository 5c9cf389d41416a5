/*
 * Builds a whole WAV image in a string, header first and samples after it, and saves it through a
 * temporary file next to the target. The header can be written in one pass because the data size
 * follows from the sample count.
 */
#include "tools/sounds/PcmWav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <system_error>

namespace tf::sounds {
namespace {
// Appends the lowest `bytes` bytes of value, low byte first: 44100 (0xAC44) in two bytes becomes
// 44 AC.
void Put(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}
}  // namespace

std::string PcmWav::Encode(const std::vector<float>& samples, int sampleRate) {
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  std::string out;
  out.reserve(44 + dataBytes);
  out += "RIFF";
  // The RIFF size leaves out its own 8-byte preamble: one sample gives 2 data bytes, 38 here and a
  // file of 46.
  Put(out, 36 + dataBytes, 4);
  out += "WAVEfmt ";
  Put(out, 16, 4);  // size of the format chunk
  Put(out, 1, 2);   // PCM
  Put(out, 1, 2);   // mono
  Put(out, static_cast<std::uint32_t>(sampleRate), 4);
  Put(out, static_cast<std::uint32_t>(sampleRate) * 2, 4);  // bytes per second
  Put(out, 2, 2);   // bytes per frame
  Put(out, 16, 2);  // bits per sample
  out += "data";
  Put(out, dataBytes, 4);
  for (float sample : samples) {
    const double clipped = std::clamp(static_cast<double>(sample), -1.0, 1.0);
    // Clipping first keeps the product within the 16-bit range. The scale is symmetric, so -1
    // becomes -32767 and 0.5 becomes 16384.
    const auto value = static_cast<std::int16_t>(std::lround(clipped * 32767.0));
    Put(out, static_cast<std::uint16_t>(value), 2);
  }
  return out;
}

bool PcmWav::Write(const std::filesystem::path& file, const std::vector<float>& samples, int sampleRate) {
  const std::string bytes = Encode(samples, sampleRate);
  std::filesystem::path partial = file;
  partial += ".part";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return false;
  }
  std::error_code error;
  std::filesystem::rename(partial, file, error);
  if (error) std::filesystem::remove(partial, error);
  return !error;
}

}  // namespace tf::sounds
