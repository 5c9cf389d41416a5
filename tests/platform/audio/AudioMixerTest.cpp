// The mixer on its own: sums, clipping, listener volume, resampling, loops and the handoff of
// read positions from snapshot to snapshot.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"

namespace tf {
namespace {

std::shared_ptr<const AudioClip> Clip(std::vector<float> samples, int channels = 2, int rate = 48000) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = "test";
  clip->channels = channels;
  clip->sampleRate = rate;
  clip->samples = std::move(samples);
  return clip;
}

// A stereo clip whose every sample is `value`.
std::shared_ptr<const AudioClip> Constant(float value, std::size_t frames = 480) {
  return Clip(std::vector<float>(frames * 2, value));
}

// Mono clip 0, 1, 2, ... scaled so each frame says its own index.
std::shared_ptr<const AudioClip> Ramp(std::size_t frames, int rate = 48000) {
  std::vector<float> samples(frames);
  for (std::size_t i = 0; i < frames; ++i) samples[i] = static_cast<float>(i) / 1024.0f;
  return Clip(std::move(samples), 1, rate);
}

AudioMixer::Voice Voice(std::uint64_t source, std::shared_ptr<const AudioClip> clip, float volume = 1.0f,
                        bool loop = false, std::uint64_t play = 1, double position = 0.0) {
  return {.source = source, .play = play, .clip = std::move(clip), .position = position, .volume = volume, .loop = loop};
}

std::vector<float> Mix(AudioMixer& mixer, std::size_t frames) {
  std::vector<float> out(frames * 2, 123.0f);
  mixer.Mix(out.data(), frames);
  return out;
}

TEST(AudioMixerTest, SumsVoicesScaledByVolumeAndListenerAndClipsSafely) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* what;
    std::vector<float> samples;  // one constant clip per entry
    std::vector<float> volumes;
    float listener;
    float expected;
  };
  const std::vector<Case> cases = {
      {"two voices add", {0.25f, 0.5f}, {1.0f, 1.0f}, 1.0f, 0.75f},
      {"volumes scale each voice", {0.5f, 0.5f}, {0.5f, 0.25f}, 1.0f, 0.375f},
      {"listener scales the sum", {0.5f, 0.5f}, {1.0f, 1.0f}, 0.5f, 0.5f},
      {"volume times listener", {0.8f}, {0.5f}, 0.5f, 0.2f},
      {"loud sum clips at +1", {0.75f, 0.75f, 0.75f}, {1.0f, 1.0f, 1.0f}, 1.0f, 1.0f},
      {"quiet sum clips at -1", {-0.75f, -0.75f}, {1.0f, 1.0f}, 1.0f, -1.0f},
      {"listener 0 is silence", {0.9f}, {1.0f}, 0.0f, 0.0f},
      {"volume over 1 counts as 1", {0.5f}, {4.0f}, 1.0f, 0.5f},
      {"negative volume counts as 0", {0.5f}, {-1.0f}, 1.0f, 0.0f},
      {"NaN volume counts as 0", {0.5f}, {nan}, 1.0f, 0.0f},
      {"listener over 1 counts as 1", {0.5f}, {1.0f}, 3.0f, 0.5f},
      {"NaN listener is silence", {0.5f}, {1.0f}, nan, 0.0f},
      {"NaN samples mix as 0, never NaN", {nan, 0.25f}, {1.0f, 1.0f}, 1.0f, 0.0f},
      {"infinite samples clip", {inf}, {1.0f}, 1.0f, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AudioMixer mixer;
    std::vector<AudioMixer::Voice> voices;
    for (std::size_t i = 0; i < c.samples.size(); ++i) voices.push_back(Voice(i + 1, Constant(c.samples[i]), c.volumes[i]));
    mixer.Publish(std::move(voices), c.listener);
    for (float sample : Mix(mixer, 64)) ASSERT_FLOAT_EQ(sample, c.expected);
  }
}

TEST(AudioMixerTest, MonoGoesToBothSidesAndStereoKeepsItsSides) {
  AudioMixer mixer;
  mixer.Publish({Voice(1, Clip({0.25f, 0.25f}, 1)), Voice(2, Clip({0.5f, -0.5f, 0.5f, -0.5f}, 2))}, 1.0f);
  const std::vector<float> out = Mix(mixer, 2);
  EXPECT_EQ(out, (std::vector<float>{0.75f, -0.25f, 0.75f, -0.25f}));
}

TEST(AudioMixerTest, OtherRatesAreResampledBetweenNeighbours) {
  AudioMixer mixer;
  mixer.Publish({Voice(1, Ramp(8, 24000))}, 1.0f);  // half the rate: every other output frame lies halfway
  const std::vector<float> out = Mix(mixer, 20);
  for (std::size_t k = 0; k < 15; ++k) EXPECT_FLOAT_EQ(out[2 * k], static_cast<float>(k) / 2.0f / 1024.0f) << k;
  EXPECT_FLOAT_EQ(out[2 * 15], 7.0f / 1024.0f / 2.0f);  // past the last sample it fades towards 0, then stops
  for (std::size_t k = 16; k < 20; ++k) EXPECT_EQ(out[2 * k], 0.0f) << k;
  EXPECT_EQ(mixer.soundingCount(), 0u);
}

TEST(AudioMixerTest, LoopWrapsAndOneShotStopsAtItsEnd) {
  for (bool loop : {true, false}) {
    SCOPED_TRACE(loop ? "loop" : "one-shot");
    AudioMixer mixer;
    mixer.Publish({Voice(1, Ramp(100), 1.0f, loop)}, 1.0f);
    // Blocks that end mid-clip: the position carries from one Mix to the next.
    std::vector<float> out;
    for (int block = 0; block < 5; ++block) {
      const std::vector<float> part = Mix(mixer, 70);
      out.insert(out.end(), part.begin(), part.end());
    }
    for (std::size_t k = 0; k < 350; ++k) {
      const float expected = loop || k < 100 ? static_cast<float>(k % 100) / 1024.0f : 0.0f;
      ASSERT_FLOAT_EQ(out[2 * k], expected) << k;
    }
    EXPECT_EQ(mixer.soundingCount(), loop ? 1u : 0u);
  }
}

TEST(AudioMixerTest, ResampledLoopReadsAcrossItsSeam) {
  AudioMixer mixer;
  mixer.Publish({Voice(1, Clip({0.0f, 0.5f}, 1, 24000), 1.0f, true)}, 1.0f);
  const std::vector<float> out = Mix(mixer, 8);
  const std::vector<float> left = {out[0], out[2], out[4], out[6], out[8], out[10], out[12], out[14]};
  EXPECT_EQ(left, (std::vector<float>{0.0f, 0.25f, 0.5f, 0.25f, 0.0f, 0.25f, 0.5f, 0.25f}));
}

// The consumer keeps its own read position for a voice that goes on, so a late or early
// snapshot causes no jump; a new Play, or a voice that left the mixer, starts from the snapshot.
TEST(AudioMixerTest, ReadPositionsCarryAcrossSnapshotsOfTheSamePlay) {
  const auto ramp = Ramp(1000);
  AudioMixer mixer;
  mixer.Publish({Voice(7, ramp, 1.0f, false, 1, 0.0)}, 1.0f);
  Mix(mixer, 100);

  mixer.Publish({Voice(7, ramp, 1.0f, false, 1, 500.0 / 48000)}, 1.0f);  // same play: the mixer's position wins
  EXPECT_FLOAT_EQ(Mix(mixer, 1)[0], 100.0f / 1024.0f);

  mixer.Publish({Voice(7, ramp, 1.0f, false, 2, 500.0 / 48000)}, 1.0f);  // played again: from the snapshot
  EXPECT_FLOAT_EQ(Mix(mixer, 1)[0], 500.0f / 1024.0f);

  mixer.Publish({}, 1.0f);  // stopped or paused
  EXPECT_EQ(Mix(mixer, 1)[0], 0.0f);
  mixer.Publish({Voice(7, ramp, 1.0f, false, 2, 800.0 / 48000)}, 1.0f);  // unpaused: back in, from the snapshot
  EXPECT_FLOAT_EQ(Mix(mixer, 1)[0], 800.0f / 1024.0f);
}

TEST(AudioMixerTest, SilentVoiceKeepsMovingSoItComesBackInTime) {
  const auto ramp = Ramp(1000);
  AudioMixer mixer;
  mixer.Publish({Voice(1, ramp, 0.0f, false)}, 1.0f);
  EXPECT_EQ(Mix(mixer, 300)[0], 0.0f);
  mixer.Publish({Voice(1, ramp, 1.0f, false)}, 1.0f);
  EXPECT_FLOAT_EQ(Mix(mixer, 1)[0], 300.0f / 1024.0f);
}

TEST(AudioMixerTest, VoicesWithoutUsableDataAreSilent) {
  auto threeChannels = std::make_shared<AudioClip>();
  threeChannels->channels = 3;
  threeChannels->samples.assign(30, 0.5f);
  auto noRate = std::make_shared<AudioClip>(*Constant(0.5f));
  noRate->sampleRate = 0;
  AudioMixer mixer;
  mixer.Publish({Voice(1, nullptr), Voice(2, Clip({})), Voice(3, threeChannels), Voice(4, noRate)}, 1.0f);
  for (float sample : Mix(mixer, 16)) EXPECT_EQ(sample, 0.0f);
}

}  // namespace
}  // namespace tf
