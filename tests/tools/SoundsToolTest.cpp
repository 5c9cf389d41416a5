// Runs the built tilefall-sounds as the build does and reads back what it wrote.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace tf {
namespace {

namespace fs = std::filesystem;

// The sounds tool is built beside the levels tool.
const fs::path kTool = fs::path(TILEFALL_LEVELS_BIN).parent_path() / "tilefall-sounds";
const char* const kFiles[] = {"Click.wav", "Win.wav", "BGMUSIC1.wav"};

int RunTool(const std::string& arguments) {
  const std::string command = "'" + kTool.string() + "' " + arguments + " >/dev/null 2>&1 </dev/null";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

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
    ASSERT_EQ(RunTool("--out '" + first_.string() + "'"), 0) << kTool;
    ASSERT_EQ(RunTool("--out '" + second_.string() + "'"), 0);
  }
  static void TearDownTestSuite() {
    fs::remove_all(first_);
    fs::remove_all(second_);
  }
  static fs::path Folder(const std::string& name) {
    return fs::temp_directory_path() / ("sounds-tool-" + std::to_string(::getpid()) + "-" + name);
  }
  static Wav Read(const std::string& file) { return ReadWav(ReadBytes(first_ / file), file); }

  static inline fs::path first_;
  static inline fs::path second_;
};

TEST_F(SoundsToolTest, TwoRunsWriteTheSameBytes) {
  for (const char* file : kFiles) {
    const std::string bytes = ReadBytes(first_ / file);
    EXPECT_GT(bytes.size(), 44u) << file;
    EXPECT_TRUE(bytes == ReadBytes(second_ / file)) << file << " differs between runs";
  }
  EXPECT_FALSE(fs::exists(first_ / "BGMUSIC1.wav.part")) << "no temporary file is left behind";
}

// Every sound is audible, never clips, and starts and ends on silence so that neither its
// start nor the moment a source falls silent after it makes a click.
TEST_F(SoundsToolTest, EverySoundIsAudibleAndStartsAndEndsSilent) {
  struct Expected {
    const char* file;
    double minSeconds, maxSeconds;
  };
  for (const Expected& e : {Expected{"Click.wav", 0.02, 0.3}, Expected{"Win.wav", 0.5, 3.0},
                            Expected{"BGMUSIC1.wav", 60.0, 120.0}}) {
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

TEST_F(SoundsToolTest, TheMusicLoopsWithoutAJump) {
  const Wav music = Read("BGMUSIC1.wav");
  ASSERT_GT(music.samples.size(), 1000u);
  const size_t tenMs = static_cast<size_t>(music.sampleRate / 100);
  EXPECT_LE(std::abs(music.samples.back() - music.samples.front()), 64) << "first and last samples";
  // Around the loop point the wave moves by small steps only: a click is one big step.
  int largestStep = std::abs(music.samples.back() - music.samples.front());
  for (size_t i = 0; i < tenMs; ++i) {
    largestStep = std::max(largestStep, std::abs(music.samples[i + 1] - music.samples[i]));
    const size_t j = music.samples.size() - 2 - i;
    largestStep = std::max(largestStep, std::abs(music.samples[j + 1] - music.samples[j]));
  }
  EXPECT_LE(largestStep, 200);
  // ...and music throughout: no bar-long gap in the middle.
  const size_t bar = static_cast<size_t>(music.sampleRate * 2);
  for (size_t from = bar; from + 2 * bar < music.samples.size(); from += bar)
    EXPECT_GT(music.Peak(from, from + bar), 2000) << "silent near " << from / music.sampleRate << " s";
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
