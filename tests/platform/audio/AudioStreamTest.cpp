// Streamed clips against the same files decoded whole: what the stream hands the mixer, frame
// for frame and sample for sample, over the game's own six-minute music; a reader that runs
// dry; the ring's fixed size; files that break off.
#include "platform/audio/AudioStream.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/OggVorbisFile.h"
#include "platform/data/DataPaths.h"
#include "tests/support/OggTone.h"

namespace tf {
namespace {

namespace fs = std::filesystem;

const fs::path kGameMusic = fs::path(TILEFALL_SOUNDS_DIR) / "BGMUSIC1.ogg";
constexpr std::size_t kBlock = 1024;  // the sound device's buffer

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's allocator keeps its own count (g++ ships no header for it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

// Bytes the heap holds now, from the allocator that is in use.
std::size_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  return mallinfo2().uordblks;
#endif
}

class AudioStreamTest : public ::testing::Test {
 protected:
  AudioStreamTest() : folder(DataPaths::MakeTempFolder("tf-stream-")) {}
  ~AudioStreamTest() override { fs::remove_all(folder); }

  fs::path Tone(const std::string& name, const testing::OggTone& tone) {
    const fs::path file = folder / name;
    EXPECT_TRUE(testing::WriteOggTone(file, tone));
    return file;
  }

  fs::path folder;
};

// Two mixers over the same blocks: one plays the clip decoded whole, the other the stream,
// refilled before each block as the frame's audio step does.
struct SideBySide {
  explicit SideBySide(const fs::path& file) {
    std::string error;
    std::optional<AudioClip> decoded = OggVorbisFile::ReadWhole(file, &error);
    EXPECT_TRUE(decoded) << error;
    if (decoded) whole = std::make_shared<const AudioClip>(std::move(*decoded));
    streamed = AudioClip::OpenOggStream(file, "streamed", &error);
    EXPECT_TRUE(streamed) << error;
    if (!whole || !streamed) return;
    stream = std::make_shared<AudioStream>(streamed);
    wholeMixer.Publish({{.source = 1, .play = 1, .clip = whole}}, 1.0f);
    streamMixer.Publish({{.source = 1, .play = 1, .clip = streamed, .stream = stream}}, 1.0f);
  }
  // Mixes one block on both; false at the first sample that differs.
  bool Block(std::size_t frames, bool refill = true) {
    if (refill) stream->Refill();
    a.resize(frames * 2);
    b.resize(frames * 2);
    wholeMixer.Mix(a.data(), frames);
    streamMixer.Mix(b.data(), frames);
    return std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
  }

  std::shared_ptr<const AudioClip> whole;
  std::shared_ptr<const AudioClip> streamed;
  std::shared_ptr<AudioStream> stream;
  AudioMixer wholeMixer, streamMixer;
  std::vector<float> a, b;
};

TEST_F(AudioStreamTest, TheMixerHearsAStreamSampleForSampleAsTheWholeDecodedClip) {
  struct Case {
    const char* what;
    fs::path file;
  };
  const Case cases[] = {
      {"the game's music, 32 kHz mono, resampled", kGameMusic},
      {"48 kHz stereo, read straight", Tone("direct.ogg", {.sampleRate = 48000, .channels = 2, .seconds = 3.0})},
      {"22050 Hz stereo", Tone("low.ogg", {.sampleRate = 22050, .channels = 2, .seconds = 2.0})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SideBySide mix(c.file);
    ASSERT_TRUE(mix.stream);
    const double seconds = mix.whole->duration();
    std::size_t done = 0;
    bool same = true;
    bool heard = false;
    // Past the end, by a second: both fall silent at the same sample.
    while (same && done < static_cast<std::size_t>((seconds + 1.0) * AudioMixer::kSampleRate)) {
      same = mix.Block(kBlock);
      heard = heard || std::any_of(mix.b.begin(), mix.b.end(), [](float s) { return s != 0.0f; });
      done += kBlock;
    }
    EXPECT_TRUE(same) << "first difference in the block at " << done / double(AudioMixer::kSampleRate) << " s";
    EXPECT_TRUE(heard);
    EXPECT_TRUE(mix.stream->finished());
    EXPECT_EQ(mix.streamMixer.soundingCount(), 0u);
    EXPECT_EQ(mix.stream->TakeFailure(), "");
  }
}

// The frames themselves, as a reader that takes uneven bites sees them.
TEST_F(AudioStreamTest, TheRingHandsOnEveryFrameOfTheTrackAsDecodedWhole) {
  std::string error;
  const std::optional<AudioClip> whole = OggVorbisFile::ReadWhole(kGameMusic, &error);
  ASSERT_TRUE(whole) << error;
  const auto clip = AudioClip::OpenOggStream(kGameMusic, "BGMUSIC1");
  ASSERT_TRUE(clip);
  ASSERT_EQ(clip->frameCount(), whole->frameCount());
  AudioStream stream(clip);
  const std::size_t bites[] = {1, 700, 4096, 16383, 333};
  std::uint64_t at = 0;
  std::size_t wrong = 0;
  for (std::size_t k = 0; at < clip->frameCount(); ++k) {
    stream.Refill();
    const std::uint64_t end = std::min<std::uint64_t>(stream.written(), at + bites[k % std::size(bites)]);
    ASSERT_GT(end, at) << "nothing decoded at frame " << at;
    for (; at < end; ++at) wrong += *stream.Frame(at) != whole->samples[at];
    stream.Release(at);
  }
  EXPECT_EQ(wrong, 0u);
  stream.Refill();
  EXPECT_TRUE(stream.finished());
}

// A device that outran its decoder hears silence, and the stream catches up where it is, not
// where it was: the music keeps time with the game.
TEST_F(AudioStreamTest, AReaderThatRunsDryHearsSilenceAndTheStreamGoesOnFromWhereItIs) {
  SideBySide mix(Tone("tone.ogg", {.sampleRate = 32000, .channels = 1, .seconds = 4.0}));
  ASSERT_TRUE(mix.stream);
  for (int k = 0; k < 10; ++k) ASSERT_TRUE(mix.Block(kBlock));
  // Two seconds without a refill: past what the ring held, which plays out, then silence.
  bool silent = false;
  for (int k = 0; k < 94; ++k) {
    mix.Block(kBlock, /*refill=*/false);
    silent = std::all_of(mix.b.begin(), mix.b.end(), [](float s) { return s == 0.0f; });
  }
  EXPECT_TRUE(silent) << "the stream ran dry";
  EXPECT_GT(mix.stream->consumed(), mix.stream->written());
  // Refilled, it seeks to the reader: from the next block on it sounds as the whole clip.
  EXPECT_TRUE(mix.Block(kBlock));
  EXPECT_TRUE(mix.Block(kBlock));
  EXPECT_EQ(mix.stream->TakeFailure(), "");
}

TEST_F(AudioStreamTest, TheRingIsTheSameSizeForATrackOfAnyLengthAndTheHeapDoesNotGrowWithIt) {
  const auto shortClip = AudioClip::OpenOggStream(Tone("short.ogg", {.sampleRate = 32000, .seconds = 2.0}), "short");
  const auto longClip = AudioClip::OpenOggStream(kGameMusic, "BGMUSIC1");
  ASSERT_TRUE(shortClip && longClip);
  ASSERT_EQ(shortClip->channels, longClip->channels);
  ASSERT_GT(longClip->duration(), 100 * shortClip->duration());
  AudioStream shortStream(shortClip);
  AudioStream longStream(longClip);
  EXPECT_EQ(shortStream.bufferBytes(), longStream.bufferBytes());
  EXPECT_EQ(longStream.bufferBytes(), (AudioStream::kRingFrames + 1) * sizeof(float));

  // Streaming all six minutes through a mixer: the heap stays where the first refill left it,
  // give or take the decoder's own working memory, while the track decoded whole is 48 MB.
  AudioMixer mixer;
  auto stream = std::make_shared<AudioStream>(longClip);
  mixer.Publish({{.source = 1, .play = 1, .clip = longClip, .stream = stream}}, 1.0f);
  std::vector<float> out(kBlock * 2);
  stream->Refill();
  mixer.Mix(out.data(), kBlock);
  const std::size_t start = HeapInUse();
  std::size_t most = start;
  const auto blocks = static_cast<std::size_t>(longClip->duration() * AudioMixer::kSampleRate / kBlock);
  for (std::size_t k = 0; k < blocks; ++k) {
    stream->Refill();
    mixer.Mix(out.data(), kBlock);
    if (k % 256 == 0) most = std::max(most, HeapInUse());
  }
  const std::size_t wholeTrack = longClip->frameCount() * sizeof(float);
  EXPECT_GT(wholeTrack, 40u << 20);
  EXPECT_LT(most - start, 1u << 20) << "heap growth while streaming, in bytes";
}

TEST_F(AudioStreamTest, AFileThatGoesOrBreaksOffEndsTheStreamWithOneReasonAndSilence) {
  struct Case {
    const char* what;
    void (*harm)(const fs::path& file);
    const char* reason;
  };
  const Case cases[] = {
      {"removed", [](const fs::path& file) { fs::remove(file); }, "cannot open it (No such file or directory)"},
      {"cut short", [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) * 3 / 4); },
       "the audio ends after"},
      {"overwritten", [](const fs::path& file) { std::ofstream(file, std::ios::trunc) << "not a sound at all"; },
       "not an Ogg Vorbis file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path file = Tone("harmed.ogg", {.sampleRate = 32000, .seconds = 6.0});
    const auto clip = AudioClip::OpenOggStream(file, "harmed");
    ASSERT_TRUE(clip);
    c.harm(file);
    AudioMixer mixer;
    auto stream = std::make_shared<AudioStream>(clip);
    mixer.Publish({{.source = 1, .play = 1, .clip = clip, .stream = stream}}, 1.0f);
    std::vector<float> out(kBlock * 2);
    std::size_t heard = 0;
    for (std::size_t done = 0; done < 7 * AudioMixer::kSampleRate; done += kBlock) {
      stream->Refill();
      mixer.Mix(out.data(), kBlock);
      heard += static_cast<std::size_t>(std::count_if(out.begin(), out.end(), [](float s) { return s != 0.0f; }));
    }
    EXPECT_TRUE(stream->finished());
    const std::string why = stream->TakeFailure();
    EXPECT_NE(why.find(c.reason), std::string::npos) << why << " (heard " << heard << ")";
    EXPECT_NE(why.find(file.string()), std::string::npos) << why;
    EXPECT_EQ(why.find('\n'), std::string::npos);
    EXPECT_EQ(stream->TakeFailure(), "") << "said once";
    if (std::string(c.what) == "cut short") {
      EXPECT_GT(heard, 0u) << "what was there still played: " << why;
    } else {
      EXPECT_EQ(heard, 0u);
    }
  }
}

TEST_F(AudioStreamTest, OnlyMonoOrStereoOggVorbisOpensAndEveryRefusalSaysWhy) {
  const fs::path wav = folder / "sound.wav";
  std::ofstream(wav, std::ios::binary) << std::string("RIFF\x24\0\0\0WAVEfmt ", 16);
  const fs::path empty = folder / "empty.ogg";
  std::ofstream{empty};
  struct Case {
    fs::path file;
    const char* reason;
  };
  const Case cases[] = {
      {folder / "missing.ogg", "cannot open it (No such file or directory)"},
      {wav, "not an Ogg Vorbis file"},
      {empty, "not an Ogg Vorbis file"},
      {Tone("three.ogg", {.sampleRate = 32000, .channels = 3, .seconds = 0.5}), "3 channels; only mono or stereo"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file.filename().string());
    std::string error;
    EXPECT_EQ(OggVorbisFile::Open(c.file, &error), nullptr);
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    EXPECT_EQ(AudioClip::OpenOggStream(c.file, "x"), nullptr);
  }
  const auto clip = AudioClip::OpenOggStream(Tone("ok.ogg", {.sampleRate = 22050, .channels = 2, .seconds = 1.5}), "Ok");
  ASSERT_TRUE(clip);
  EXPECT_TRUE(clip->streamed());
  EXPECT_TRUE(clip->samples.empty());
  EXPECT_EQ(clip->name, "Ok");
  EXPECT_EQ(clip->channels, 2);
  EXPECT_EQ(clip->sampleRate, 22050);
  EXPECT_NEAR(clip->duration(), 1.5, 1.0 / 22050);
}

}  // namespace
}  // namespace tf
