// The audio service in the engine: what reaches the output, sample by sample on the game
// clock, the switch to the null sink, and the mixer thread against the main thread.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/Engine.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/NullAudioOutput.h"
#include "platform/data/DataPaths.h"
#include "platform/scene/GameObject.h"
#include "platform/services/DebugLog.h"
#include "platform/services/Services.h"
#include "platform/time/Clock.h"
#include "tests/support/OggTone.h"

namespace tf {
namespace {

std::shared_ptr<const AudioClip> Constant(float value, std::size_t frames, int channels = 2, int rate = 48000) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = "tone";
  clip->channels = channels;
  clip->sampleRate = rate;
  clip->samples.assign(frames * static_cast<std::size_t>(channels), value);
  return clip;
}

AudioSource& MakeSource(std::shared_ptr<const AudioClip> clip, std::string name = "Speaker") {
  AudioSource& source = GameObject::Create(std::move(name)).AddComponent<AudioSource>();
  source.clip = std::move(clip);
  return source;
}

// Left channel of the recording.
std::vector<float> Left(const std::vector<float>& stereo) {
  std::vector<float> left;
  for (std::size_t i = 0; i < stereo.size(); i += 2) left.push_back(stereo[i]);
  return left;
}

// [first, last) of the non-zero frames.
std::pair<std::size_t, std::size_t> Sounding(const std::vector<float>& mono) {
  std::size_t first = mono.size(), last = 0;
  for (std::size_t i = 0; i < mono.size(); ++i) {
    if (mono[i] == 0.0f) continue;
    first = std::min(first, i);
    last = i + 1;
  }
  return {first, last};
}

TEST(AudioTest, FedOutputGetsTheSamplesOfTheGameTimeFractionsCarried) {
  struct Case {
    double fps;
    int frames;
    std::size_t samples;
  };
  for (const Case c : {Case{60, 60, 48000}, Case{7, 7, 48000}, Case{30, 45, 72000}, Case{144, 1, 333}}) {
    SCOPED_TRACE(c.fps);
    Engine engine(Clock::Fixed(1.0 / c.fps));
    auto output = std::make_unique<NullAudioOutput>();
    const NullAudioOutput& sink = *output;
    engine.audio().SetOutput(std::move(output));
    for (int i = 0; i < c.frames; ++i) engine.RunFrame();
    EXPECT_EQ(sink.framesWritten(), c.samples);
  }
}

// A source played on frame N sounds from sample N * 800 (its game time) for exactly its
// length, scaled by its volume and the listener volume of the frame it was played in.
TEST(AudioTest, RecordingPlacesSoundsAtTheirGameTime) {
  Engine engine;
  engine.audio().StartRecording();
  AudioSource& click = MakeSource(Constant(0.5f, 12000));  // 0.25 s
  click.volume = 0.5f;
  for (int i = 0; i < 10; ++i) engine.RunFrame();
  click.Play();  // frame 10: game time 10/60 s
  AudioListener::SetVolume(0.8f);
  for (int i = 0; i < 50; ++i) engine.RunFrame();

  const std::vector<float> left = Left(engine.audio().recorded());
  ASSERT_EQ(left.size(), 48000u);  // the 60th frame's own interval comes with the next frame
  EXPECT_EQ(Sounding(left), std::make_pair(std::size_t{8000}, std::size_t{20000}));
  EXPECT_FLOAT_EQ(left[8000], 0.5f * 0.5f * 0.8f);
  EXPECT_FLOAT_EQ(left[19999], 0.5f * 0.5f * 0.8f);
}

TEST(AudioTest, LoopsAndPausesSoundAsTheSourcesPlay) {
  Engine engine;
  engine.audio().StartRecording();
  AudioSource& music = MakeSource(Constant(0.25f, 4000, 1, 24000));  // 1/6 s, mono, half rate
  music.loop = true;
  music.Play();
  for (int i = 0; i < 30; ++i) engine.RunFrame();
  music.Pause();
  for (int i = 0; i < 12; ++i) engine.RunFrame();
  music.UnPause();
  for (int i = 0; i < 18; ++i) engine.RunFrame();

  const std::vector<float> left = Left(engine.audio().recorded());
  ASSERT_EQ(left.size(), 48000u);
  for (std::size_t i : {0u, 7999u, 8000u, 23999u}) EXPECT_FLOAT_EQ(left[i], 0.25f) << i;  // wraps without a gap
  for (std::size_t i : {24000u, 33599u}) EXPECT_EQ(left[i], 0.0f) << i;                  // paused
  for (std::size_t i : {33600u, 47999u}) EXPECT_FLOAT_EQ(left[i], 0.25f) << i;
}

// An output that works once, then reports its device gone.
class FailingOutput final : public AudioOutput {
 public:
  explicit FailingOutput(bool* stopped) : stopped_(stopped) {}
  bool fedByGameClock() const override { return true; }
  void Write(const float*, std::size_t) override { ++writes_; }
  void Stop() override { *stopped_ = true; }
  std::string failure() override { return writes_ > 0 ? "the test device went away" : ""; }

 private:
  bool* stopped_;
  int writes_ = 0;
};

TEST(AudioTest, FailedOutputSwitchesToTheNullSinkWithOneLogLine) {
  Engine engine;
  std::vector<std::string> lines;
  engine.services().log = std::make_unique<DebugLog>(std::filesystem::path(), false);
  engine.services().log.get()->SetObserver([&](const std::string& line) { lines.push_back(line); });
  bool stopped = false;
  engine.audio().SetOutput(std::make_unique<FailingOutput>(&stopped));
  MakeSource(Constant(0.5f, 48000)).Play();
  for (int i = 0; i < 5; ++i) engine.RunFrame();

  EXPECT_TRUE(stopped);
  EXPECT_NE(dynamic_cast<NullAudioOutput*>(&engine.audio().output()), nullptr);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "audio: the test device went away; the game goes on without sound");
  EXPECT_EQ(engine.audio().playingCount(), 1u);  // the game does not notice
}

// A device output: mixes on its own thread, as fast as it can, from Start to Stop.
class ThreadedOutput final : public AudioOutput {
 public:
  bool fedByGameClock() const override { return false; }
  void Write(const float*, std::size_t) override {}
  void Start(AudioMixer& mixer) override {
    thread_ = std::thread([this, &mixer] {
      std::vector<float> buffer(2 * 256);
      while (!stop_) {
        mixer.Mix(buffer.data(), 256);
        for (float sample : buffer) {
          if (!(sample >= -1.0f && sample <= 1.0f)) bad_ = true;
        }
        ++blocks_;
      }
    });
  }
  void Stop() override {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
  }
  long blocks() const { return blocks_; }
  bool bad() const { return bad_; }

 private:
  std::thread thread_;
  std::atomic<bool> stop_{false};
  std::atomic<long> blocks_{0};
  std::atomic<bool> bad_{false};
};

// Under AddressSanitizer this shows clips, streams and snapshots outliving nothing they point
// to: the main thread plays, stops, drops clips and destroys sources while the mixer reads
// them and the decoding thread refills the streams.
TEST(AudioTest, MixerThreadRunsWhileTheGamePlaysStopsAndDestroys) {
  const std::filesystem::path folder = DataPaths::MakeTempFolder("tf-audio-");
  ASSERT_TRUE(testing::WriteOggTone(folder / "tone.ogg", {.sampleRate = 32000, .channels = 2, .seconds = 0.8}));
  const auto streamed = AudioClip::OpenOggStream(folder / "tone.ogg", "tone");
  ASSERT_TRUE(streamed);
  Engine engine;
  auto output = std::make_unique<ThreadedOutput>();
  ThreadedOutput& device = *output;
  engine.audio().SetOutput(std::move(output));
  std::mt19937 random(7);
  std::vector<GameObject*> objects;
  for (int frame = 0; frame < 400; ++frame) {
    for (int k = 0; k < 4; ++k) {
      const unsigned roll = random() % 6;
      if (roll < 3 || objects.empty()) {
        // A fresh clip every time, dropped by the game as soon as the source lets it go.
        const int channels = 1 + static_cast<int>(random() % 2);
        AudioSource& source = roll == 2 && random() % 2 == 0
                                  ? MakeSource(streamed)
                                  : MakeSource(Constant(0.9f, 100 + random() % 2000, channels, roll == 0 ? 22050 : 48000));
        source.loop = roll == 1;
        source.volume = 0.7f;
        source.Play();
        source.clip.reset();
        objects.push_back(&source.gameObject());
      } else {
        const std::size_t pick = random() % objects.size();
        GameObject* object = objects[pick];
        objects.erase(objects.begin() + static_cast<long>(pick));
        if (roll == 3) object->GetComponent<AudioSource>()->Stop();
        if (roll == 4) GameObject::DestroyImmediate(object);
        else GameObject::Destroy(object);
      }
    }
    engine.RunFrame();
  }
  // Let the mixer go on for a few blocks over what is left before it stops.
  const long before = device.blocks();
  while (device.blocks() < before + 20) std::this_thread::yield();
  EXPECT_FALSE(device.bad());
  engine.audio().SetOutput(nullptr);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace tf
