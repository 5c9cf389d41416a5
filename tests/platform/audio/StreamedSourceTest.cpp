// Sources playing streamed clips in the engine: on the game clock they sound as the clip
// decoded whole would, end as a one-shot does and never loop, restart on Play; beside a
// device the decoding thread keeps them fed with no frame running; a file that breaks off is
// logged once.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/Engine.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioStream.h"
#include "platform/audio/OggVorbisFile.h"
#include "platform/data/DataPaths.h"
#include "platform/scene/GameObject.h"
#include "platform/services/DebugLog.h"
#include "platform/services/Services.h"
#include "tests/support/OggTone.h"

namespace tf {
namespace {

namespace fs = std::filesystem;

class StreamedSourceTest : public ::testing::Test {
 protected:
  StreamedSourceTest() : folder(DataPaths::MakeTempFolder("tf-streamed-")) {
    file = folder / "tone.ogg";
    EXPECT_TRUE(testing::WriteOggTone(file, {.sampleRate = 22050, .channels = 2, .seconds = 1.5}));
    std::optional<AudioClip> decoded = OggVorbisFile::ReadWhole(file);
    EXPECT_TRUE(decoded);
    if (decoded) {
      decoded->name = "tone";
      whole = std::make_shared<const AudioClip>(std::move(*decoded));
    }
    streamed = AudioClip::OpenOggStream(file, "tone");
    EXPECT_TRUE(streamed);
  }
  ~StreamedSourceTest() override { fs::remove_all(folder); }

  fs::path folder;
  fs::path file;
  std::shared_ptr<const AudioClip> whole;
  std::shared_ptr<const AudioClip> streamed;
};

struct Played {
  std::vector<float> recorded;
  std::vector<bool> playing;  // isPlaying() after each frame
  std::size_t restartSample = 0;
  bool streamGone = false;  // the source let its stream go once it ended
};

// Plays, pauses, goes on, plays again from the start and runs past the end.
Played Script(std::shared_ptr<const AudioClip> clip, bool loop) {
  Engine engine;
  engine.audio().StartRecording();
  AudioSource& source = GameObject::Create("Speaker").AddComponent<AudioSource>();
  source.clip = std::move(clip);
  source.loop = loop;
  Played run;
  const auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) {
      engine.RunFrame();
      run.playing.push_back(source.isPlaying());
    }
  };
  frames(3);
  source.Play();
  frames(40);
  source.Pause();
  frames(15);
  source.UnPause();
  frames(20);
  source.Play();
  run.restartSample = static_cast<std::size_t>(std::llround(engine.audio().now() * AudioMixer::kSampleRate));
  frames(120);
  run.streamGone = source.stream() == nullptr;
  run.recorded = engine.audio().recorded();
  return run;
}

TEST_F(StreamedSourceTest, SoundsAsTheWholeClipThroughPauseAndRestartAndEndsAsAOneShotEvenWhenSetToLoop) {
  ASSERT_TRUE(whole && streamed);
  const Played reference = Script(whole, /*loop=*/false);
  for (bool loop : {false, true}) {
    SCOPED_TRACE(loop ? "loop on" : "loop off");
    const Played run = Script(streamed, loop);
    ASSERT_EQ(run.recorded.size(), reference.recorded.size());
    EXPECT_EQ(run.playing, reference.playing) << "plays and stops in the same frames";
    EXPECT_FALSE(run.playing.back());
    EXPECT_TRUE(run.streamGone);
    // Sample for sample, but for the fraction of a frame a stream may be ahead after a pause
    // (it never goes back over what it let go).
    std::size_t apart = 0;
    for (std::size_t i = 0; i < run.recorded.size(); ++i) apart += std::abs(run.recorded[i] - reference.recorded[i]) > 1e-3f;
    EXPECT_EQ(apart, 0u);
    const std::size_t pause = (3 + 40) * 800 * 2;
    EXPECT_TRUE(std::equal(run.recorded.begin(), run.recorded.begin() + pause, reference.recorded.begin()));
    // Play again starts the stream afresh: the same samples as the first start, exactly.
    const std::size_t first = 3 * 800 * 2, again = run.restartSample * 2, span = 48000;
    EXPECT_TRUE(std::equal(run.recorded.begin() + again, run.recorded.begin() + again + span, run.recorded.begin() + first));
    // ...and after its one round, silence: nothing loops it.
    const std::size_t end = again + static_cast<std::size_t>(std::ceil(whole->duration() * AudioMixer::kSampleRate)) * 2 + 2;
    EXPECT_TRUE(std::all_of(run.recorded.begin() + end, run.recorded.end(), [](float s) { return s == 0.0f; }));
  }
}

// A device output the test itself pulls from, as a sound card's callback would.
class PulledOutput final : public AudioOutput {
 public:
  bool fedByGameClock() const override { return false; }
  void Write(const float*, std::size_t) override {}
  void Start(AudioMixer& mixer) override { mixer_ = &mixer; }
  void Stop() override { mixer_ = nullptr; }
  AudioMixer* mixer_ = nullptr;
};

TEST_F(StreamedSourceTest, BesideADeviceTheDecodingThreadKeepsTheStreamFedWhileNoFrameRuns) {
  ASSERT_TRUE(whole && streamed);
  Engine engine;
  auto output = std::make_unique<PulledOutput>();
  PulledOutput& device = *output;
  engine.audio().SetOutput(std::move(output));
  AudioSource& source = GameObject::Create("Speaker").AddComponent<AudioSource>();
  source.clip = streamed;
  source.Play();
  engine.RunFrame();  // the snapshot with the voice; from here on no frame runs
  const AudioStream* stream = source.stream();
  ASSERT_NE(stream, nullptr);

  AudioMixer reference;
  reference.Publish({{.source = 1, .play = 1, .clip = whole}}, 1.0f);
  constexpr std::size_t kBlock = 1024;
  const std::size_t need = kBlock * 22050 / 48000 + 2;
  std::vector<float> a(kBlock * 2), b(kBlock * 2);
  std::size_t blocks = 0, differing = 0;
  for (std::size_t done = 0; done < 2 * 48000; done += kBlock, ++blocks) {
    // The callback never waits; the test does, so that a slow machine cannot make it flaky.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!stream->finished() && stream->written() < stream->consumed() + need) {
      ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "no decoding at frame " << stream->consumed();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    device.mixer_->Mix(a.data(), kBlock);
    reference.Mix(b.data(), kBlock);
    differing += a != b;
  }
  EXPECT_EQ(differing, 0u) << "of " << blocks << " blocks";
  EXPECT_TRUE(stream->finished());
  engine.audio().SetOutput(nullptr);  // joins the decoding thread; the frame refills from now on
}

TEST_F(StreamedSourceTest, AFileThatBreaksOffWhilePlayingIsLoggedOnceAndTheSourceEndsOnTime) {
  const fs::path longer = folder / "longer.ogg";
  ASSERT_TRUE(testing::WriteOggTone(longer, {.sampleRate = 32000, .channels = 1, .seconds = 6.0}));
  const auto clip = AudioClip::OpenOggStream(longer, "Music");
  ASSERT_TRUE(clip);
  fs::resize_file(longer, fs::file_size(longer) * 3 / 4);
  Engine engine;
  std::vector<std::string> lines;
  engine.services().log = std::make_unique<DebugLog>(fs::path(), false);
  engine.services().log.get()->SetObserver([&](const std::string& line) { lines.push_back(line); });
  AudioSource& source = GameObject::Create("Speaker").AddComponent<AudioSource>();
  source.clip = clip;
  source.Play();
  int frames = 0;
  while (source.isPlaying() && frames < 1000) {
    engine.RunFrame();
    ++frames;
  }
  EXPECT_EQ(frames, 361) << "the clip's own 6 s, as if the rest had played";
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].rfind("audio: \"Music\" falls silent early: " + longer.string() + ": the audio ends after ", 0), 0u)
      << lines[0];
}

}  // namespace
}  // namespace tf
