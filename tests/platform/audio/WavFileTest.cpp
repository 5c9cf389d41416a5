// 16-bit PCM WAV files: round trips, the header forms we read, and files we refuse.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/WavFile.h"
#include "platform/data/DataPaths.h"

namespace tf {
namespace {

// Each test gets a fresh temp folder, and the destructor deletes it with its files even when an
// ASSERT has ended the test early.
class WavFileTest : public ::testing::Test {
 protected:
  WavFileTest() : folder(DataPaths::MakeTempFolder("tilefall-wav-")) {}
  ~WavFileTest() override { std::filesystem::remove_all(folder); }

  // The stream is a temporary, so it is flushed and closed at the end of its statement, before a
  // reader gets the path. Opening truncates, so reusing a name replaces the old bytes.
  std::filesystem::path WriteBytes(const std::string& name, const std::vector<unsigned char>& bytes) {
    const std::filesystem::path file = folder / name;
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return file;
  }

  std::filesystem::path folder;
};

// A WAV file put together by hand: header fields as given, then the chunks.
struct Bytes {
  std::vector<unsigned char> data;
  // Copies exactly four characters, so the tag must have at least that many: "fmt " needs its
  // trailing space.
  Bytes& Tag(const char* tag) {
    data.insert(data.end(), tag, tag + 4);
    return *this;
  }
  // Low byte first, as WAV wants: 0x4000 goes out as 00 40. Bits above the sixteenth are dropped.
  Bytes& U16(unsigned v) {
    data.push_back(v & 0xff);
    data.push_back((v >> 8) & 0xff);
    return *this;
  }
  Bytes& U32(std::uint32_t v) { return U16(v & 0xffff).U16(v >> 16); }
  Bytes& Raw(std::vector<unsigned char> more) {
    data.insert(data.end(), more.begin(), more.end());
    return *this;
  }
};

// Takes the bytes by value and returns the extended copy. Byte rate and frame size are derived:
// 48000 Hz, 2 channels and 16 bits give 192000 and 4.
Bytes Fmt(Bytes bytes, unsigned tag, unsigned channels, std::uint32_t rate, unsigned bits) {
  return bytes.Tag("fmt ").U32(16).U16(tag).U16(channels).U32(rate).U32(rate * channels * bits / 8).U16(channels * bits / 8).U16(bits);
}

Bytes Riff() { return Bytes{}.Tag("RIFF").U32(0).Tag("WAVE"); }  // the RIFF size is not checked

TEST_F(WavFileTest, RoundTripKeepsSamplesWithinOneStep) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Values past full scale are to be clamped and NaN is to become silence. The twelve samples make
  // whole frames in mono (12) and in stereo (6).
  const std::vector<float> given = {0.0f, 1.0f, -1.0f, 0.5f, -0.5f, 1e-5f, 0.123456f, -0.987654f, 2.0f, -3.0f, nan, 0.3f};
  const std::vector<float> expected = {0.0f, 1.0f, -1.0f, 0.5f, -0.5f, 1e-5f, 0.123456f, -0.987654f, 1.0f, -1.0f, 0.0f, 0.3f};
  for (int channels : {1, 2}) {
    SCOPED_TRACE(channels);
    const std::filesystem::path file = folder / "round.wav";
    ASSERT_TRUE(WavFile::Write(file, 22050, channels, given));
    EXPECT_EQ(std::filesystem::file_size(file), 44u + 2 * given.size());
    std::string error;
    const auto clip = WavFile::Read(file, &error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->sampleRate, 22050);
    EXPECT_EQ(clip->channels, channels);
    ASSERT_EQ(clip->samples.size(), given.size());
    // One step is about 3.05e-5, so 1.0 may come back as 32767/32768 and 1e-5 as 0.
    for (std::size_t i = 0; i < given.size(); ++i) EXPECT_NEAR(clip->samples[i], expected[i], 1.0 / 32768) << i;
  }
}

TEST_F(WavFileTest, LoadWavNamesTheClipAndGivesItsLength) {
  const std::filesystem::path file = folder / "click.wav";
  ASSERT_TRUE(WavFile::Write(file, 44100, 1, std::vector<float>(11025, 0.25f)));
  const auto clip = AudioClip::LoadWav(file, "Click");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->name, "Click");
  EXPECT_FLOAT_EQ(clip->length(), 0.25f);
}

TEST_F(WavFileTest, ReadsExtensibleHeadersSkipsUnknownChunksAndKeepsWholeFramesOfACutFile) {
  // Extensible fmt (PCM sub-format), an odd-sized LIST chunk with its pad byte, then a data
  // chunk that claims more than the file holds and ends mid-frame.
  Bytes bytes = Riff();
  // The 40 bytes are the 16 basic ones, a 2-byte extension size and the 22 it announces: valid
  // bits, channel mask and the 16-byte GUID completed on the next line.
  bytes.Tag("fmt ").U32(40).U16(0xFFFE).U16(2).U32(8000).U32(32000).U16(4).U16(16).U16(22).U16(16).U32(3);
  bytes.U16(1).Raw(std::vector<unsigned char>(14, 0));  // sub-format GUID: PCM
  // The size 3 leaves out the pad byte; a reader that did not skip it would look for the data tag
  // one byte early.
  bytes.Tag("LIST").U32(3).Raw({'a', 'b', 'c', 0});
  // Ten bytes are there of the 1000 claimed: two whole 4-byte frames and half a third, so the
  // sample 0x0001 must be dropped. 0xC000 is -16384 as a signed value, hence -0.5.
  bytes.Tag("data").U32(1000).U16(0x4000).U16(0xC000).U16(0x2000).U16(0x1234).U16(0x0001);
  std::string error;
  const auto clip = WavFile::Read(WriteBytes("odd.wav", bytes.data), &error);
  ASSERT_TRUE(clip) << error;
  EXPECT_EQ(clip->channels, 2);
  EXPECT_EQ(clip->sampleRate, 8000);
  EXPECT_EQ(clip->samples, (std::vector<float>{0.5f, -0.5f, 0.25f, 0x1234 / 32768.0f}));
}

TEST_F(WavFileTest, RefusesWhatItCannotReadWithAReasonAndNoThrow) {
  struct Case {
    const char* name;
    std::vector<unsigned char> bytes;
    const char* reason;
  };
  // The float case is also 32-bit, so the format must be judged before the sample size. The short
  // fmt claims 16 bytes but holds 2; the last case holds 2 bytes where a stereo frame needs 4.
  const std::vector<Case> cases = {
      {"empty", {}, "not a RIFF/WAVE file"},
      {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'}, "not a RIFF/WAVE file"},
      {"header only", Riff().data, "no fmt chunk"},
      {"short fmt", Riff().Tag("fmt ").U32(16).U16(1).data, "fmt chunk too short"},
      {"24-bit", Fmt(Riff(), 1, 2, 48000, 24).data, "24-bit samples; only 16-bit PCM is read"},
      {"float", Fmt(Riff(), 3, 2, 48000, 32).data, "format 3; only PCM is read"},
      {"three channels", Fmt(Riff(), 1, 3, 48000, 16).data, "3 channels; only mono or stereo"},
      {"no rate", Fmt(Riff(), 1, 1, 0, 16).data, "sample rate 0"},
      {"no data", Fmt(Riff(), 1, 1, 48000, 16).data, "no data chunk"},
      {"data first", Riff().Tag("data").U32(2).U16(0).data, "data before the fmt chunk"},
      {"cut in the first frame", Fmt(Riff(), 1, 2, 48000, 16).Tag("data").U32(8).U16(1).data, "data chunk is truncated"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path file = WriteBytes("bad.wav", c.bytes);
    std::string error;
    EXPECT_FALSE(WavFile::Read(file, &error));
    EXPECT_EQ(error, c.reason);
    EXPECT_EQ(AudioClip::LoadWav(file, "Bad"), nullptr);
  }
  EXPECT_EQ(AudioClip::LoadWav(folder / "missing.wav", "Missing"), nullptr);
}

TEST_F(WavFileTest, WriteReportsAFileItCannotWrite) {
  std::string error;
  // The parent folder does not exist, so the file cannot be opened.
  EXPECT_FALSE(WavFile::Write(folder / "no-such-folder" / "x.wav", 48000, 2, std::vector<float>(4), &error));
  EXPECT_NE(error.find("cannot write"), std::string::npos);
}

}  // namespace
}  // namespace tf
