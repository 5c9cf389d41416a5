// Runs the built tilefall-sounds as the build does and reads back what it wrote.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/OggVorbisFile.h"
#include "tests/support/FileBytes.h"

namespace tf {
namespace {

namespace fs = std::filesystem;

// The sounds tool is built beside the levels tool.
const fs::path kTool = fs::path(TILEFALL_LEVELS_BIN).parent_path() / "tilefall-sounds";
const char* const kFiles[] = {"Click.wav", "Win.wav", "BGMUSIC1.ogg"};

int Shell(const std::string& command) {
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int RunTool(const std::string& arguments) {
  return Shell("'" + kTool.string() + "' " + arguments + " >/dev/null 2>&1 </dev/null");
}

// Two runs side by side, as two builds on one machine would: 0 when both succeed.
int RunToolTwice(const fs::path& first, const fs::path& second) {
  const std::string tool = "'" + kTool.string() + "' --out ";
  return Shell("(" + tool + "'" + first.string() + "' & a=$!; " + tool + "'" + second.string() +
               "'; b=$?; wait $a; exit $(( $? | b ))) >/dev/null 2>&1 </dev/null");
}

using tf::testing::FileBytes;

std::uint32_t Le(const std::string& bytes, size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

struct Wav {
  int sampleRate = 0;
  std::vector<int> samples;
  double seconds() const { return static_cast<double>(samples.size()) / sampleRate; }
  int Peak(size_t from, size_t to) const {
    int peak = 0;
    for (size_t i = from; i < to; ++i) peak = std::max(peak, std::abs(samples[i]));
    return peak;
  }
};

// Checks the whole header as a strict reader would; samples only when it is sound.
Wav ReadWav(const std::string& bytes, const std::string& name) {
  Wav wav;
  EXPECT_GE(bytes.size(), 44u) << name;
  if (bytes.size() < 44) return wav;
  EXPECT_EQ(bytes.substr(0, 4), "RIFF") << name;
  EXPECT_EQ(Le(bytes, 4, 4), bytes.size() - 8) << name << ": RIFF size";
  EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ") << name;
  EXPECT_EQ(Le(bytes, 16, 4), 16u) << name << ": fmt chunk size";
  EXPECT_EQ(Le(bytes, 20, 2), 1u) << name << ": PCM";
  EXPECT_EQ(Le(bytes, 22, 2), 1u) << name << ": mono";
  wav.sampleRate = static_cast<int>(Le(bytes, 24, 4));
  EXPECT_TRUE(wav.sampleRate == 22050 || wav.sampleRate == 44100) << name << ": " << wav.sampleRate;
  EXPECT_EQ(Le(bytes, 28, 4), static_cast<std::uint32_t>(wav.sampleRate) * 2) << name << ": byte rate";
  EXPECT_EQ(Le(bytes, 32, 2), 2u) << name << ": block align";
  EXPECT_EQ(Le(bytes, 34, 2), 16u) << name << ": bits";
  EXPECT_EQ(bytes.substr(36, 4), "data") << name;
  EXPECT_EQ(Le(bytes, 40, 4), bytes.size() - 44) << name << ": data size";
  for (size_t at = 44; at + 1 < bytes.size(); at += 2)
    wav.samples.push_back(static_cast<std::int16_t>(static_cast<std::uint16_t>(Le(bytes, at, 2))));
  return wav;
}

class SoundsToolTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    first_ = Folder("a");
    second_ = Folder("b");
    ASSERT_EQ(RunToolTwice(first_, second_), 0) << kTool;
  }
  static void TearDownTestSuite() {
    fs::remove_all(first_);
    fs::remove_all(second_);
  }
  static fs::path Folder(const std::string& name) {
    return fs::temp_directory_path() / ("sounds-tool-" + std::to_string(::getpid()) + "-" + name);
  }
  static Wav Read(const std::string& file) { return ReadWav(FileBytes(first_ / file), file); }

  static inline fs::path first_;
  static inline fs::path second_;
};

// The music as the build wrote it for the game (the same bytes as any run of the tool),
// decoded whole.
class GameMusicTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    music_ = OggVorbisFile::ReadWhole(fs::path(TILEFALL_SOUNDS_DIR) / "BGMUSIC1.ogg", &error);
    ASSERT_TRUE(music_) << error;
  }
  static inline std::optional<AudioClip> music_;
};

TEST_F(SoundsToolTest, TwoRunsWriteTheSameBytes) {
  for (const char* file : kFiles) {
    const std::string bytes = FileBytes(first_ / file);
    EXPECT_GT(bytes.size(), 44u) << file;
    EXPECT_TRUE(bytes == FileBytes(second_ / file)) << file << " differs between runs";
  }
  EXPECT_FALSE(fs::exists(first_ / "BGMUSIC1.ogg.part")) << "no temporary file is left behind";
}

// Every sound is audible, never clips, and starts and ends on silence so that neither its
// start nor the moment a source falls silent after it makes a click.
TEST_F(SoundsToolTest, EverySoundIsAudibleAndStartsAndEndsSilent) {
  struct Expected {
    const char* file;
    double minSeconds, maxSeconds;
  };
  for (const Expected& e : {Expected{"Click.wav", 0.02, 0.3}, Expected{"Win.wav", 0.5, 3.0}}) {
    SCOPED_TRACE(e.file);
    const Wav wav = Read(e.file);
    ASSERT_FALSE(wav.samples.empty());
    EXPECT_GE(wav.seconds(), e.minSeconds);
    EXPECT_LE(wav.seconds(), e.maxSeconds);
    const int peak = wav.Peak(0, wav.samples.size());
    EXPECT_GT(peak, 8000) << "too quiet";
    EXPECT_LT(peak, 32767) << "clips";
    EXPECT_LE(std::abs(wav.samples.front()), 64);
    EXPECT_LE(std::abs(wav.samples.back()), 64);
  }
}

// The same checks for the music, in 16-bit steps as the effects are: it lasts the better part
// of a session, never clips, starts and ends on silence without a click, and never falls
// silent for a bar on the way.
TEST_F(GameMusicTest, LastsSixMinutesStartsAndEndsSilentAndNeverDropsOut) {
  ASSERT_TRUE(music_);
  const AudioClip& music = *music_;
  ASSERT_EQ(music.channels, 1);
  EXPECT_GE(music.duration(), 360.0);
  EXPECT_LE(music.duration(), 420.0);
  std::vector<int> steps(music.samples.size());
  std::transform(music.samples.begin(), music.samples.end(), steps.begin(),
                 [](float sample) { return static_cast<int>(std::lround(sample * 32768.0f)); });
  const auto peak = [&](size_t from, size_t to) {
    int loudest = 0;
    for (size_t i = from; i < to; ++i) loudest = std::max(loudest, std::abs(steps[i]));
    return loudest;
  };
  EXPECT_GT(peak(0, steps.size()), 8000) << "too quiet";
  EXPECT_LT(peak(0, steps.size()), 32767) << "clips";
  EXPECT_LE(std::abs(steps.front()), 64);
  EXPECT_LE(std::abs(steps.back()), 64);
  const size_t tenMs = static_cast<size_t>(music.sampleRate / 100);
  int largestStep = 0;
  for (size_t i = 0; i < tenMs; ++i) {
    largestStep = std::max(largestStep, std::abs(steps[i + 1] - steps[i]));
    const size_t j = steps.size() - 2 - i;
    largestStep = std::max(largestStep, std::abs(steps[j + 1] - steps[j]));
  }
  EXPECT_LE(largestStep, 200);
  const size_t bar = static_cast<size_t>(music.sampleRate * 2);
  for (size_t from = bar; from + 2 * bar < steps.size(); from += bar)
    EXPECT_GT(peak(from, from + bar), 2000) << "silent near " << from / static_cast<size_t>(music.sampleRate) << " s";
}

// In place, radix 2; `x.size()` a power of two.
void Fft(std::vector<std::complex<double>>& x) {
  const size_t n = x.size();
  for (size_t i = 1, j = 0; i < n; ++i) {
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(x[i], x[j]);
  }
  for (size_t len = 2; len <= n; len <<= 1) {
    const std::complex<double> turn = std::polar(1.0, -2.0 * std::numbers::pi / static_cast<double>(len));
    for (size_t i = 0; i < n; i += len) {
      std::complex<double> w = 1.0;
      for (size_t k = 0; k < len / 2; ++k, w *= turn) {
        const std::complex<double> a = x[i + k], b = x[i + k + len / 2] * w;
        x[i + k] = a + b;
        x[i + k + len / 2] = a - b;
      }
    }
  }
}

// Shares of a window's energy below 500 Hz, from 500 Hz to 4 kHz, and above 4 kHz.
struct Bands {
  double low = 0.0, melody = 0.0, high = 0.0;
};
// Over two seconds, as a listener hears it: eight windows of 8192 samples side by side.
Bands BandsAt(const AudioClip& clip, size_t from) {
  constexpr size_t kWindow = 8192;
  Bands energy;
  for (size_t at = from; at < from + 8 * kWindow; at += kWindow) {
    std::vector<std::complex<double>> x(kWindow);
    for (size_t i = 0; i < kWindow; ++i) {
      const double hann = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(i) / kWindow);
      x[i] = clip.samples[at + i] * hann;
    }
    Fft(x);
    for (size_t k = 1; k < kWindow / 2; ++k) {
      const double hz = static_cast<double>(k) * clip.sampleRate / kWindow;
      (hz < 500.0 ? energy.low : hz < 4000.0 ? energy.melody : energy.high) += std::norm(x[k]);
    }
  }
  const double total = energy.low + energy.melody + energy.high;
  return total > 0.0 ? Bands{energy.low / total, energy.melody / total, energy.high / total} : Bands{};
}

// A phone's speaker gives little below 500 Hz: every part of the piece has to carry above it,
// in a melody's range and, where the drums play, higher still.
TEST_F(GameMusicTest, CarriesAboveFiveHundredHertzThroughout) {
  ASSERT_TRUE(music_);
  const AudioClip& music = *music_;
  double melody = 0.0, high = 0.0;
  int windows = 0, bright = 0;
  // Every 10 s, from 5 s in to the last bars, which fade on the pads alone.
  for (double at = 5.0; at + 15.0 < music.duration(); at += 10.0, ++windows) {
    const Bands bands = BandsAt(music, static_cast<size_t>(at * music.sampleRate));
    EXPECT_GT(bands.melody, 0.08) << "little above 500 Hz at " << at << " s";
    melody += bands.melody;
    high += bands.high;
    if (bands.high > 1e-4) ++bright;
  }
  ASSERT_GT(windows, 30);
  EXPECT_GT(melody / windows, 0.25) << "the mean share from 500 Hz to 4 kHz";
  EXPECT_GT(high / windows, 5e-4) << "the mean share above 4 kHz: bells and hi-hats";
  EXPECT_GT(bright, windows / 2) << "most of the piece has some shimmer above 4 kHz";
}

TEST(SoundsToolErrors, AFolderThatCannotBeMadeFailsTheRun) {
  const fs::path file = fs::temp_directory_path() / ("sounds-tool-file-" + std::to_string(::getpid()));
  std::ofstream(file) << "not a folder";
  EXPECT_EQ(RunTool("--out '" + (file / "sounds").string() + "'"), 1);
  EXPECT_NE(RunTool(""), 0) << "--out is required";
  fs::remove(file);
}

}  // namespace
}  // namespace tf
