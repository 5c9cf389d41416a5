// Sources against the game clock, frame by frame: play, end, loop, pause, the `sound` event.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Services.h"
#include "platform/time/Clock.h"

namespace tf {
namespace {

std::shared_ptr<const AudioClip> Silence(std::string name, double seconds) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::move(name);
  clip->channels = 1;
  clip->samples.assign(static_cast<std::size_t>(std::llround(seconds * clip->sampleRate)), 0.0f);
  return clip;
}

class AudioSourceTest : public ::testing::Test {
 protected:
  AudioSourceTest() { engine.RunFrame(); }  // start mid-run, not at time 0

  AudioSource& MakeSource(std::shared_ptr<const AudioClip> clip, std::string name = "Speaker") {
    AudioSource& source = GameObject::Create(std::move(name)).AddComponent<AudioSource>();
    source.clip = std::move(clip);
    return source;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.RunFrame();
  }
  // The frames a source plays for after Play(), counting the frame of the Play itself.
  int FramesPlaying(AudioSource& source) {
    int frames = 1;
    while (source.isPlaying() && frames < 10000) {
      engine.RunFrame();
      if (source.isPlaying()) ++frames;
    }
    return frames;
  }

  Engine engine;
};

TEST_F(AudioSourceTest, OneShotStopsInTheFirstFramePastItsEnd) {
  struct Case {
    double seconds;
    int frames;  // frames with isPlaying() true, the Play frame included
  };
  // 1/60 s frames: a clip exactly k frames long still plays in the frame at its end, whatever
  // the rounding of the frame times it starts and ends on (hence the many starting frames).
  for (int start = 0; start < 24; ++start) {
    for (const Case c : {Case{0.5, 31}, Case{0.52, 32}, Case{1.0 / 60, 2}, Case{0.001, 1}, Case{0.0, 1}}) {
      SCOPED_TRACE(testing::Message() << c.seconds << " s from frame " << engine.clock().frameCount());
      AudioSource& source = MakeSource(Silence("Click", c.seconds));
      source.Play();
      EXPECT_TRUE(source.isPlaying());
      EXPECT_EQ(FramesPlaying(source), c.frames);
      EXPECT_EQ(source.time(), 0.0f);
    }
    engine.RunFrame();
  }
}

TEST_F(AudioSourceTest, TimeFollowsTheGameClock) {
  AudioSource& source = MakeSource(Silence("Click", 1.0));
  source.Play();
  EXPECT_EQ(source.time(), 0.0f);
  Frames(15);
  EXPECT_NEAR(source.time(), 0.25f, 1e-6f);
  source.Play();  // again: from the start
  EXPECT_EQ(source.time(), 0.0f);
  Frames(6);
  EXPECT_NEAR(source.time(), 0.1f, 1e-6f);
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(source.time(), 0.0f);
}

TEST_F(AudioSourceTest, LoopWrapsAndEndsWithItsRoundOnceSwitchedOff) {
  AudioSource& source = MakeSource(Silence("Music", 0.5));
  source.loop = true;
  source.Play();
  Frames(40);  // 0.6667 s: the second round
  EXPECT_TRUE(source.isPlaying());
  EXPECT_NEAR(source.time(), 40.0f / 60 - 0.5f, 1e-5f);
  Frames(600);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_NEAR(source.time(), 640.0f / 60 - 21 * 0.5f, 1e-4f);

  source.loop = false;  // 0.1667 s into this round: it ends after the 0.3333 s left
  Frames(20);
  EXPECT_TRUE(source.isPlaying());
  Frames(1);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndUnPauseGoesOn) {
  AudioSource& source = MakeSource(Silence("Click", 0.5));
  source.UnPause();  // not paused: nothing
  EXPECT_FALSE(source.isPlaying());
  source.Play();
  Frames(12);
  source.Pause();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(source.isPaused());
  Frames(100);
  EXPECT_NEAR(source.time(), 0.2f, 1e-6f);
  source.Pause();  // twice: still where it was
  source.UnPause();
  EXPECT_TRUE(source.isPlaying());
  EXPECT_NEAR(source.time(), 0.2f, 1e-6f);
  EXPECT_EQ(FramesPlaying(source), 19);  // the 0.3 s left: 18 frames, then one at its very end
}

TEST_F(AudioSourceTest, PlayRecordsASoundEventOnlyWhenSomethingPlays) {
  engine.services().events.SetRecording(true);
  AudioSource& source = MakeSource(Silence("Click", 0.1), "Click");
  source.Play();
  source.Play();
  AudioSource& empty = MakeSource(nullptr, "Empty");
  empty.Play();
  EXPECT_FALSE(empty.isPlaying());
  GameObject& hidden = GameObject::Create("Hidden");
  hidden.SetActive(false);
  AudioSource& inactive = hidden.AddComponent<AudioSource>();
  inactive.clip = Silence("Win", 0.1);
  inactive.Play();
  EXPECT_FALSE(inactive.isPlaying());

  const auto events = engine.services().events.TakeAll();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].dump(), R"({"kind":"sound","clip":"Click","source":"Click"})");
  EXPECT_EQ(events[1], events[0]);
}

TEST_F(AudioSourceTest, DisablingDeactivatingOrDestroyingStops) {
  AudioSource& a = MakeSource(Silence("A", 5.0), "A");
  AudioSource& b = MakeSource(Silence("B", 5.0), "B");
  AudioSource& c = MakeSource(Silence("C", 5.0), "C");
  for (AudioSource* source : {&a, &b, &c}) source->Play();
  EXPECT_EQ(engine.audio().playingCount(), 3u);
  a.SetEnabled(false);
  b.gameObject().SetActive(false);
  EXPECT_FALSE(a.isPlaying());
  EXPECT_FALSE(b.isPlaying());
  EXPECT_TRUE(c.isPlaying());
  const std::size_t sources = engine.audio().sourceCount();
  GameObject::Destroy(&c.gameObject());
  engine.RunFrame();
  EXPECT_EQ(engine.audio().sourceCount(), sources - 1);
  EXPECT_EQ(engine.audio().playingCount(), 0u);
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysEachTimeItIsEnabled) {
  GameObject& object = GameObject::Create("Pooled");
  object.SetActive(false);
  AudioSource& source = object.AddComponent<AudioSource>();
  source.clip = Silence("Click", 0.1);
  source.playOnAwake = true;
  object.SetActive(true);
  EXPECT_TRUE(source.isPlaying());
  object.SetActive(false);
  EXPECT_FALSE(source.isPlaying());
  object.SetActive(true);
  EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioSourceTest, VolumeIsKeptWithinZeroToOne) {
  AudioSource& source = MakeSource(Silence("Click", 1.0));
  struct Case {
    float set, kept;
  };
  for (const Case c : {Case{1.5f, 1.0f}, Case{-0.2f, 0.0f}, Case{std::numeric_limits<float>::quiet_NaN(), 0.0f}, Case{0.4f, 0.4f}}) {
    source.volume = c.set;
    engine.RunFrame();
    EXPECT_EQ(source.volume, c.kept) << c.set;
  }
}

TEST_F(AudioSourceTest, FocusLossResumesOnlyWhatItPaused) {
  AudioSource& playing = MakeSource(Silence("A", 5.0), "A");
  AudioSource& pausedByGame = MakeSource(Silence("B", 5.0), "B");
  AudioSource& restarted = MakeSource(Silence("C", 5.0), "C");
  AudioSource& gone = MakeSource(Silence("D", 5.0), "D");
  for (AudioSource* source : {&playing, &pausedByGame, &restarted, &gone}) source->Play();
  pausedByGame.Pause();
  engine.audio().PauseAll();
  EXPECT_EQ(engine.audio().playingCount(), 0u);
  restarted.Play();
  GameObject::DestroyImmediate(&gone.gameObject());
  Frames(30);
  engine.audio().UnPauseAll();
  EXPECT_TRUE(playing.isPlaying());
  EXPECT_NEAR(playing.time(), 0.0f, 1e-6f);  // the frame of Play() and PauseAll() was the same
  EXPECT_TRUE(pausedByGame.isPaused());
  EXPECT_NEAR(restarted.time(), 0.5f, 1e-6f);
  engine.RunFrame();  // the destroyed one was never touched again (ASan watches)
}

}  // namespace
}  // namespace tf
