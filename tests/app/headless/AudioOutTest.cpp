// The sound of a headless run written to a WAV file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/WavFile.h"
#include "platform/data/DataPaths.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TilefallProcess.h"

namespace tf {
namespace {

// Runs the real game process headless with --audio-out and judges the WAV file it leaves behind by
// its length, its loudness and its bytes. Each test has a temporary folder of its own, which holds
// the scenario and the recordings, serves as the process's home and is deleted at the end. A test
// writes a scenario, runs the game to its end, then reads the recording back.
class AudioOutTest : public ::testing::Test {
 protected:
  AudioOutTest() : home(DataPaths::MakeTempFolder("tilefall-audio-out-")) {}
  ~AudioOutTest() override { std::filesystem::remove_all(home); }

  // The file name is fixed, so each call replaces the scenario before it. The temporary stream
  // closes at the end of its statement, so the text is complete on disk before the game is
  // started.
  std::filesystem::path Scenario(const std::string& json) {
    const std::filesystem::path file = home / "scenario.json";
    std::ofstream(file) << json;
    return file;
  }

  std::filesystem::path home;
};

// A player who muted the game: whatever the game plays, the run is silent.
constexpr const char* kMuted = R"("store": {"Setting": {"int": 1}, "Sound": {"float": 0.0}})";

TEST_F(AudioOutTest, HeadlessRunWritesItsSoundFrameByFrameOnTheGameClock) {
  struct Case {
    const char* what;
    std::string steps;
    int exitCode;
    std::size_t frames;
  };
  // At 48000 frames a second, a wait of 1.0 gives 48000 frames. In the second case the missing
  // button ends the run with exit code 3 after 0.5 s, so 24000 frames must still be there.
  const std::vector<Case> cases = {
      {"one second", R"([{"wait": 1.0}])", 0, 48000},
      {"a failed step still writes what came before", R"([{"wait": 0.5}, {"click": "NoSuchButton"}])", 3, 24000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::filesystem::path wav = home / "out.wav";
    // Both cases write to the same path; without this, a run that wrote nothing could pass on the
    // recording of the case before.
    std::filesystem::remove(wav);
    const auto result = testing::RunTilefall(
        {"--headless", "--scenario", Scenario(std::string("{") + kMuted + R"(, "steps": )" + c.steps + "}").string(),
         "--audio-out", wav.string()},
        home);
    EXPECT_EQ(result.exitCode, c.exitCode) << result.stderrText;
    std::string error;
    const auto clip = WavFile::Read(wav, &error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->sampleRate, 48000);
    EXPECT_EQ(clip->channels, 2);
    EXPECT_NEAR(static_cast<double>(clip->frameCount()), static_cast<double>(c.frames), 1.0);
    // ASSERT stops at the first sample that is not silent instead of reporting thousands of them.
    for (float sample : clip->samples) ASSERT_EQ(sample, 0.0f);
  }
}

// RMS of the stereo samples between two times, in seconds.
double Loudness(const AudioClip& clip, double from, double to) {
  // The time is cut to a whole frame before doubling, so the range starts on a left sample: 3.0 s
  // at 48000 Hz is frame 144000, sample 288000. The clip must be stereo.
  const auto first = static_cast<std::size_t>(from * clip.sampleRate) * 2;
  const auto last = std::min(static_cast<std::size_t>(to * clip.sampleRate) * 2, clip.samples.size());
  double sum = 0.0;
  for (std::size_t i = first; i < last; ++i) sum += static_cast<double>(clip.samples[i]) * clip.samples[i];
  // A range that is empty or lies past the end of the clip counts as silence, which also avoids
  // dividing by zero.
  return last > first ? std::sqrt(sum / static_cast<double>(last - first)) : 0.0;
}

TEST_F(AudioOutTest, TheMenuMusicFadesInFromSilenceToItsEntryVolume) {
  const std::filesystem::path wav = home / "music.wav";
  const auto result = testing::RunTilefall(
      {"--headless", "--scenario", Scenario(R"({"steps": [{"wait": 4.0}]})").string(), "--audio-out", wav.string()},
      home);
  ASSERT_EQ(result.exitCode, 0) << result.stderrText;
  const auto clip = WavFile::Read(wav);
  ASSERT_TRUE(clip);
  EXPECT_LT(Loudness(*clip, 0.0, 0.03), 1e-4) << "the fade starts from nothing";
  const double early = Loudness(*clip, 0.3, 0.6);
  // Ends a little short of the 4 s run, so the range stays inside the recording.
  const double settled = Loudness(*clip, 2.6, 3.9);
  EXPECT_GT(settled, 0.01) << "after the fade the music plays at its volume";
  // Compared with the settled level rather than a fixed number, so the check still holds if the
  // music's volume changes.
  EXPECT_LT(early, settled * 0.6) << "half a second in, the fade is still climbing";
  for (float sample : clip->samples) ASSERT_LE(std::abs(sample), 1.0f);
}

using tf::testing::FileBytes;

// The music streams from its Ogg file while the menu waits: two runs record the same bytes,
// and what they record is the music, heard all the way through.
TEST_F(AudioOutTest, TwoRunsOfTheMenuMusicRecordTheSameBytes) {
  std::vector<std::string> recordings;
  for (const char* name : {"first.wav", "second.wav"}) {
    const std::filesystem::path wav = home / name;
    const auto result = testing::RunTilefall(
        {"--headless", "--scenario", Scenario(R"({"steps": [{"wait": 12.0}]})").string(), "--audio-out", wav.string()},
        home);
    ASSERT_EQ(result.exitCode, 0) << result.stderrText;
    recordings.push_back(FileBytes(wav));
  }
  // Compared inside EXPECT_TRUE so that a mismatch doesn't print both files; 12 s of stereo is
  // over a million samples each.
  EXPECT_TRUE(recordings[0] == recordings[1]) << "the recordings differ";
  const auto clip = WavFile::Read(home / "first.wav");
  ASSERT_TRUE(clip);
  // Nine windows of one second, from 3 s, when the fade is over, to 12 s. Music that stopped early
  // would leave a window below the limit.
  for (double at = 3.0; at < 12.0; at += 1.0) EXPECT_GT(Loudness(*clip, at, at + 1.0), 0.01) << "at " << at << " s";
}

TEST_F(AudioOutTest, UnwritableAudioOutSaysSoOnStderrAndTheRunStillCounts) {
  // The folder is never created, so the file can't be opened, yet the scenario itself must still
  // end with 0.
  const auto result = testing::RunTilefall(
      {"--headless", "--scenario", Scenario(R"({"steps": [{"frames": 2}]})").string(), "--audio-out",
       (home / "no-such-folder" / "out.wav").string()},
      home);
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_NE(result.stderrText.find("--audio-out: cannot write"), std::string::npos) << result.stderrText;
}

}  // namespace
}  // namespace tf
