// An Ogg Vorbis file as the music loader and its stream read it: a refusal always says why; a
// clip opened is mono or stereo; its stream decodes whatever the file holds into its ring, ends
// with a reason when the file breaks off, and the mixer hears nothing outside -1..1. The ring
// bounds the work, whatever length the file claims.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioStream.h"
#include "tests/fuzz/FuzzExpect.h"
#include "tests/fuzz/FuzzFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tf;
  static const FuzzFolder folder("tf-fuzz-ogg-");
  const std::filesystem::path file = folder.Fresh() / "music.ogg";
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

  std::string error;
  const auto clip = AudioClip::OpenOggStream(file, "BGMUSIC1", &error);
  if (!clip) {
    FuzzExpect(!error.empty(), "a refused file has a reason");
    return 0;
  }
  FuzzExpect(clip->channels == 1 || clip->channels == 2, "a clip is mono or stereo");
  FuzzExpect(clip->sampleRate > 0, "a clip has a sample rate");
  FuzzExpect(clip->streamed() && clip->samples.empty(), "an Ogg clip is streamed");

  AudioMixer mixer;
  auto stream = std::make_shared<AudioStream>(clip);
  mixer.Publish({{.source = 1, .play = 1, .clip = clip, .stream = stream}}, 1.0f);
  std::vector<float> out(2 * 4096);
  // A few rings' worth, at most: enough to reach the end of any small file and its seams.
  for (int block = 0; block < 24 && !(stream->finished() && stream->consumed() >= stream->written()); ++block) {
    const std::uint64_t before = stream->written();
    stream->Refill();
    FuzzExpect(stream->written() >= before, "a stream never takes back what it decoded");
    FuzzExpect(stream->written() <= clip->frameCount(), "a stream decodes no more than the clip's length");
    FuzzExpect(stream->written() <= stream->consumed() + AudioStream::kRingFrames, "a stream stays within its ring");
    mixer.Mix(out.data(), 4096);
    FuzzExpect(std::all_of(out.begin(), out.end(), [](float s) { return s >= -1.0f && s <= 1.0f; }),
               "the mix stays within -1..1");
  }
  const std::string why = stream->TakeFailure();
  FuzzExpect(why.find('\n') == std::string::npos, "a reason is one line");
  FuzzExpect(why.empty() || stream->finished(), "a stream that failed is finished");
  return 0;
}
