// The sound of a headless run written to a WAV file, and the SDL device output on SDL's own
// "disk" and "dummy" drivers (no sound card needed).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/frontends/SdlAudioOutput.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/data/DataPaths.h"
#include "platform/services/DebugLog.h"
#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/audio/NullAudioOutput.h"
#include "platform/audio/WavFile.h"
#include "platform/services/Services.h"
#include "tests/support/TilefallProcess.h"

namespace tf {
namespace {

class AudioOutTest : public ::testing::Test {
 protected:
  AudioOutTest() : home(DataPaths::MakeTempFolder("tilefall-audio-out-")) {}
  ~AudioOutTest() override { std::filesystem::remove_all(home); }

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
  const std::vector<Case> cases = {
      {"one second", R"([{"wait": 1.0}])", 0, 48000},
      {"a failed step still writes what came before", R"([{"wait": 0.5}, {"click": "NoSuchButton"}])", 3, 24000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::filesystem::path wav = home / "out.wav";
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
    for (float sample : clip->samples) ASSERT_EQ(sample, 0.0f);
  }
}

// RMS of the stereo samples between two times, in seconds.
double Loudness(const AudioClip& clip, double from, double to) {
  const auto first = static_cast<std::size_t>(from * clip.sampleRate) * 2;
  const auto last = std::min(static_cast<std::size_t>(to * clip.sampleRate) * 2, clip.samples.size());
  double sum = 0.0;
  for (std::size_t i = first; i < last; ++i) sum += static_cast<double>(clip.samples[i]) * clip.samples[i];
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
  const double settled = Loudness(*clip, 2.6, 3.9);
  EXPECT_GT(settled, 0.01) << "after the fade the music plays at its volume";
  EXPECT_LT(early, settled * 0.6) << "half a second in, the fade is still climbing";
  for (float sample : clip->samples) ASSERT_LE(std::abs(sample), 1.0f);
}

TEST_F(AudioOutTest, UnwritableAudioOutSaysSoOnStderrAndTheRunStillCounts) {
  const auto result = testing::RunTilefall(
      {"--headless", "--scenario", Scenario(R"({"steps": [{"frames": 2}]})").string(), "--audio-out",
       (home / "no-such-folder" / "out.wav").string()},
      home);
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_NE(result.stderrText.find("--audio-out: cannot write"), std::string::npos) << result.stderrText;
}

// SDL reads its driver from the environment when the audio subsystem starts.
class SdlAudioOutputTest : public ::testing::Test {
 protected:
  SdlAudioOutputTest() {
    engine.services().log = std::make_unique<DebugLog>(std::filesystem::path(), false);
    engine.services().log.get()->SetObserver([this](const std::string& line) { lines.push_back(line); });
  }
  ~SdlAudioOutputTest() override {
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
    std::filesystem::remove_all(folder);
  }
  void UseDriver(const char* driver) { setenv("SDL_AUDIODRIVER", driver, 1); }

  std::filesystem::path folder = DataPaths::MakeTempFolder("tilefall-sdl-audio-");
  std::vector<std::string> lines;
  Engine engine;
};

TEST_F(SdlAudioOutputTest, NoDeviceMeansFalseAndOneLogLine) {
  UseDriver("no-such-driver");
  SdlAudioOutput output;
  EXPECT_FALSE(output.Open());
  EXPECT_FALSE(output.isOpen());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].rfind("audio: no sound device", 0), 0u) << lines[0];
}

// The disk driver writes what the callback produced to a file, at the device's pace.
TEST_F(SdlAudioOutputTest, DeviceThreadPlaysTheMixInEitherFormat) {
  for (auto format : {SdlAudioOutput::SampleFormat::Float, SdlAudioOutput::SampleFormat::S16}) {
    const bool isFloat = format == SdlAudioOutput::SampleFormat::Float;
    SCOPED_TRACE(isFloat ? "float" : "s16");
    const std::filesystem::path raw = folder / (isFloat ? "out.f32" : "out.s16");
    UseDriver("disk");
    setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
    auto output = std::make_unique<SdlAudioOutput>(format);
    ASSERT_TRUE(output->Open());
    EXPECT_EQ(output->format(), format);
    const long bufferFrames = output->bufferFrames();

    auto clip = std::make_shared<AudioClip>();
    clip->samples.assign(2 * 48000, 0.5f);
    AudioSource& source = GameObject::Create("Speaker").AddComponent<AudioSource>();
    source.clip = clip;
    source.loop = true;
    source.volume = 0.5f;
    source.Play();
    engine.RunFrame();  // the snapshot with the source is published before the device starts
    engine.audio().SetOutput(std::move(output));
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    engine.audio().SetOutput(nullptr);  // closes the device: the file is complete
    GameObject::DestroyImmediate(&source.gameObject());

    // The driver writes silence while the device is still paused; after that, the mix.
    std::ifstream in(raw, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    std::vector<float> samples;
    if (isFloat) {
      samples.resize(bytes.size() / 4);
      std::memcpy(samples.data(), bytes.data(), samples.size() * 4);
    } else {
      std::vector<std::int16_t> levels(bytes.size() / 2);
      std::memcpy(levels.data(), bytes.data(), levels.size() * 2);
      for (std::int16_t level : levels) samples.push_back(static_cast<float>(level) / 32767.0f);
    }
    const auto first = std::find_if(samples.begin(), samples.end(), [](float sample) { return sample != 0.0f; });
    ASSERT_GE(samples.end() - first, 2 * bufferFrames) << "less than one device buffer of sound";
    for (auto it = first; it != first + 2 * bufferFrames; ++it) ASSERT_NEAR(*it, 0.25f, 1.0f / 32767);
  }
  EXPECT_TRUE(lines.empty());
}

TEST_F(SdlAudioOutputTest, DeviceLostOrBadCallbackSwitchesToTheNullSinkWithOneLogLine) {
  struct Case {
    const char* what;
    void (*breakIt)(SdlAudioOutput&);
    const char* line;
  };
  const std::vector<Case> cases = {
      {"removed", [](SdlAudioOutput& o) { o.OnDeviceRemoved(o.deviceId()); },
       "audio: the sound device went away; the game goes on without sound"},
      {"callback", [](SdlAudioOutput& o) {
         unsigned char odd[3];
         o.Fill(odd, sizeof odd);
       },
       "audio: the sound device asked for a buffer it did not open; the game goes on without sound"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    lines.clear();
    UseDriver("dummy");
    auto output = std::make_unique<SdlAudioOutput>();
    ASSERT_TRUE(output->Open());
    engine.audio().SetOutput(std::move(output));
    auto* device = dynamic_cast<SdlAudioOutput*>(&engine.audio().output());
    ASSERT_NE(device, nullptr);
    device->OnDeviceRemoved(device->deviceId() + 1);  // another device: nothing
    engine.RunFrame();
    ASSERT_EQ(&engine.audio().output(), device);

    c.breakIt(*device);
    for (int i = 0; i < 3; ++i) engine.RunFrame();
    EXPECT_NE(dynamic_cast<NullAudioOutput*>(&engine.audio().output()), nullptr);
    EXPECT_EQ(lines, std::vector<std::string>{c.line});
  }
}

}  // namespace
}  // namespace tf
