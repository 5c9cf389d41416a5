#include "platform/audio/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

namespace tf {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

std::uint16_t U16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
std::uint32_t U32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

void Put16(std::vector<unsigned char>& out, std::uint16_t v) {
  out.push_back(static_cast<unsigned char>(v & 0xff));
  out.push_back(static_cast<unsigned char>(v >> 8));
}
void Put32(std::vector<unsigned char>& out, std::uint32_t v) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<unsigned char>((v >> shift) & 0xff));
}
void PutTag(std::vector<unsigned char>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

std::optional<AudioClip> Fail(std::string* error, std::string why) {
  if (error) *error = std::move(why);
  return std::nullopt;
}

struct Format {
  std::uint16_t tag = 0;
  int channels = 0;
  int sampleRate = 0;
  int bits = 0;
};

// The fmt chunk's own words; empty when the file may be read.
std::string CheckFormat(const Format& format) {
  if (format.tag != kFormatPcm) return "format " + std::to_string(format.tag) + "; only PCM is read";
  if (format.bits != 16) return std::to_string(format.bits) + "-bit samples; only 16-bit PCM is read";
  if (format.channels != 1 && format.channels != 2) return std::to_string(format.channels) + " channels; only mono or stereo";
  if (format.sampleRate <= 0) return "sample rate " + std::to_string(format.sampleRate);
  return {};
}

}  // namespace

std::optional<AudioClip> WavFile::Read(const std::filesystem::path& file, std::string* error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return Fail(error, "cannot open " + file.string());
  // One read of the whole file: the music is megabytes, and a byte-wise read of it would be
  // most of the game's start-up.
  std::error_code sizeError;
  const auto fileSize = std::filesystem::file_size(file, sizeError);
  if (sizeError) return Fail(error, "cannot read " + file.string());
  std::vector<unsigned char> bytes(static_cast<std::size_t>(fileSize));
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
    return Fail(error, "cannot read " + file.string());
  }
  return Parse(bytes, error);
}

std::optional<AudioClip> WavFile::Parse(std::span<const unsigned char> bytes, std::string* error) {
  if (bytes.size() < 12 || std::string_view(reinterpret_cast<const char*>(bytes.data()), 4) != "RIFF" ||
      std::string_view(reinterpret_cast<const char*>(bytes.data()) + 8, 4) != "WAVE") {
    return Fail(error, "not a RIFF/WAVE file");
  }

  std::optional<Format> format;
  std::size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const std::string_view id(reinterpret_cast<const char*>(bytes.data()) + at, 4);
    const std::size_t size = U32(bytes.data() + at + 4);
    const unsigned char* body = bytes.data() + at + 8;
    const std::size_t available = bytes.size() - at - 8;
    if (id == "fmt ") {
      if (size < 16 || available < 16) return Fail(error, "fmt chunk too short");
      Format f{U16(body), U16(body + 2), static_cast<int>(U32(body + 4)), U16(body + 14)};
      // The extensible form names the real format in the first two bytes of its sub-format.
      if (f.tag == kFormatExtensible) {
        if (size < 40 || available < 40) return Fail(error, "extensible fmt chunk too short");
        f.tag = U16(body + 24);
      }
      if (std::string why = CheckFormat(f); !why.empty()) return Fail(error, why);
      format = f;
    } else if (id == "data") {
      if (!format) return Fail(error, "data before the fmt chunk");
      // A writer that died before fixing the sizes leaves a short or oversized data chunk:
      // read what is there, in whole frames.
      const std::size_t frameBytes = 2 * static_cast<std::size_t>(format->channels);
      const std::size_t usable = std::min(size, available) / frameBytes * frameBytes;
      if (size > available && usable == 0) return Fail(error, "data chunk is truncated");
      AudioClip clip;
      clip.sampleRate = format->sampleRate;
      clip.channels = format->channels;
      // A plain indexed loop, which the compiler turns into vector code; a push_back per
      // sample was most of the splash's sound loading. Scaling by 1/32768 is exact.
      const std::size_t count = usable / 2;
      clip.samples.resize(count);
      float* out = clip.samples.data();
      for (std::size_t i = 0; i < count; ++i) {
        out[i] = static_cast<float>(static_cast<std::int16_t>(U16(body + 2 * i))) * (1.0f / 32768.0f);
      }
      return clip;
    }
    at += 8 + size + (size & 1);  // chunks are padded to an even length
  }
  return Fail(error, format ? "no data chunk" : "no fmt chunk");
}

bool WavFile::Write(const std::filesystem::path& file, int sampleRate, int channels, std::span<const float> samples,
                    std::string* error) {
  const std::uint64_t dataBytes = samples.size() * 2;
  if (sampleRate <= 0 || channels < 1 || channels > 2 || dataBytes > 0xFFFFFFFFull - 36) {
    if (error) *error = "cannot write a WAV of " + std::to_string(channels) + " channels at " + std::to_string(sampleRate) + " Hz and " + std::to_string(samples.size()) + " samples";
    return false;
  }
  std::vector<unsigned char> out;
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  Put32(out, static_cast<std::uint32_t>(36 + dataBytes));
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put32(out, 16);
  Put16(out, kFormatPcm);
  Put16(out, static_cast<std::uint16_t>(channels));
  Put32(out, static_cast<std::uint32_t>(sampleRate));
  Put32(out, static_cast<std::uint32_t>(sampleRate * channels * 2));
  Put16(out, static_cast<std::uint16_t>(channels * 2));
  Put16(out, 16);
  PutTag(out, "data");
  Put32(out, static_cast<std::uint32_t>(dataBytes));
  for (float sample : samples) {
    // The reader's scale, so a sample comes back within half a step (a full step at +1).
    const long level = sample != sample ? 0 : std::lrint(std::fmin(1.0f, std::fmax(-1.0f, sample)) * 32768.0f);
    Put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::min(level, 32767L))));
  }

  std::ofstream file_out(file, std::ios::binary | std::ios::trunc);
  file_out.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
  file_out.close();
  if (!file_out) {
    if (error) *error = "cannot write " + file.string();
    return false;
  }
  return true;
}

}  // namespace tf
