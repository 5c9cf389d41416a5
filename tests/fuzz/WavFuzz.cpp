// A WAV file as the sound loader reads it: a refusal always says why, and a clip read is one
// the mixer can play.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/audio/WavFile.h"
#include "tests/fuzz/FuzzExpect.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tf;
  std::string error;
  const auto clip = WavFile::Parse(std::span<const unsigned char>(data, size), &error);
  if (!clip) {
    FuzzExpect(!error.empty(), "a refused file has a reason");
    return 0;
  }
  FuzzExpect(clip->channels == 1 || clip->channels == 2, "a clip is mono or stereo");
  FuzzExpect(clip->sampleRate > 0, "a clip has a sample rate");
  FuzzExpect(clip->samples.size() % static_cast<std::size_t>(clip->channels) == 0, "a clip holds whole frames");
  FuzzExpect(clip->samples.size() * 2 <= size, "a clip holds no more samples than the file has bytes for");
  for (float sample : clip->samples) FuzzExpect(sample >= -1.0f && sample < 1.0f, "samples stay within -1..1");
  return 0;
}
