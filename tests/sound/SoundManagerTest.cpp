// The sound manager on the real engine, frame by frame on the fixed 1/60 s clock, with real
// clips of a few hundred samples made here.
#include "platform/scene/SceneManager.h"
#include "sound/SoundManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "platform/audio/AudioStream.h"
#include "sound/SoundEvents.h"
#include "tests/support/OggTone.h"
#include "tests/support/TestGame.h"

namespace tf {
namespace {

// Length of one step of the fixed clock, in seconds.
constexpr float kFrame = 1.0f / 60.0f;
// Length of one fade in frames: 2 s at 60 frames a second. A change from one loop to another takes
// two of these, one out and one in.
constexpr int kFadeFrames = 120;  // 2 s

// A mono clip of `seconds` at a low rate, so even the 90 s music is a few hundred samples.
std::shared_ptr<const AudioClip> MakeClip(const std::string& name, float seconds, int sampleRate) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  clip->sampleRate = sampleRate;
  clip->channels = 1;
  // lround keeps a product that lands just under a whole number from losing a sample in the cast.
  // The 90 s music at 10 samples a second comes to 900 samples.
  clip->samples.assign(static_cast<size_t>(std::lround(seconds * static_cast<float>(sampleRate))), 0.25f);
  return clip;
}

// Clip lengths set the frame counts used below: the click lasts 30 frames, the win 60 and the
// music 5400.
const auto kClick = MakeClip("Click", 0.5f, 600);
const auto kWin = MakeClip("Win", 1.0f, 300);
const auto kMusic = MakeClip("BGMUSIC1", 90.0f, 10);
const auto kOther = MakeClip("Other", 20.0f, 20);

// BGMUSIC1 has to stay the first loop entry, because the streaming test replaces the clip at index
// 0.
void Fill(SoundManager& manager, int poolCount, float musicVolume) {
  manager.m_PoolCount = poolCount;
  manager.m_SingleShotSound = {{"Click", kClick, 0.8f}, {"Win", kWin, 0.6f}};
  manager.m_LoopSound = {{"BGMUSIC1", kMusic, musicVolume}, {"Other", kOther, 0.5f}};
}

class SoundManagerTest : public ::testing::Test {
 protected:
  // Opens a first scene whose manager survives; the scene sets its fields before Awake, as
  // the scene data of the game does.
  SoundManager& Open(int poolCount = 2, float musicVolume = 0.7f) {
    // The fields are filled inside the scene callback because Awake and the first music request
    // have already happened by the time Open returns.
    game_.Open("First", [=, this] {
      manager_ = &GameObject::Create("Holder").AddComponent<SoundManager>();
      Fill(*manager_, poolCount, musicVolume);
    });
    return *manager_;
  }
  void Frames(int count) { game_.RunFrames(count); }
  // Runs frames until the condition holds; the frames it took, or -1 after `limit`.
  int FramesUntil(const std::function<bool()>& condition, int limit = 20000) {
    // The condition is tested after each frame, so the smallest result is 1. The -1 on giving up
    // makes a check against an expected count fail.
    for (int frames = 1; frames <= limit; ++frames) {
      game_.engine.RunFrame();
      if (condition()) return frames;
    }
    return -1;
  }
  // Lets the first music request of the enabling fade all the way in.
  void MusicIn() { Frames(kFadeFrames + 5); }

  std::vector<GameObject*> Children() const {
    std::vector<GameObject*> children;
    // Collects the child objects through the transforms; in these tests they are the objects that
    // hold the pooled sources.
    for (Transform* child : manager_->transform().children()) children.push_back(&child->gameObject());
    return children;
  }

  TempFolder folder_;
  // Declared after folder_, so the game shuts down before its folder is removed. manager_ does not
  // own the component, which belongs to the scene object it was added to.
  TestGame game_{folder_.path};
  SoundManager* manager_ = nullptr;
};

// --- loops ----------------------------------------------------------------------------------

TEST_F(SoundManagerTest, EnablingFadesTheMusicInOnSourceOneInAStraightLine) {
  SoundManager& manager = Open(2, 0.6f);
  EXPECT_EQ(SoundManager::Instance.get(), &manager);
  EXPECT_EQ(manager.gameObject().name, "SoundManager");
  EXPECT_TRUE(manager.gameObject().survivesLoads());
  EXPECT_EQ(manager.m_CurrentSource, nullptr) << "the request waits for the next frame";
  EXPECT_FALSE(manager.m_AudioSource1->playOnAwake);
  EXPECT_FALSE(manager.m_AudioSource2->playOnAwake);

  std::vector<float> volumes;
  // Five frames more than the fade needs, so the last sample shows the volume at rest.
  for (int frame = 0; frame < kFadeFrames + 5; ++frame) {
    Frames(1);
    volumes.push_back(manager.m_AudioSource1->volume);
  }
  EXPECT_EQ(manager.m_CurrentSource, manager.m_AudioSource1);
  EXPECT_EQ(manager.gameObject().name, "BGMUSIC1");
  EXPECT_EQ(manager.m_AudioSource1->clip, kMusic);
  EXPECT_TRUE(manager.m_AudioSource1->isPlaying());
  EXPECT_FALSE(manager.m_AudioSource1->loop) << "music sources never loop";
  EXPECT_FALSE(manager.m_AudioSource2->isPlaying());
  // Two steps in the first frame (after the wait and at its end), then one a frame: the line
  // through 0 with 0.6 / 120 a frame, ending at exactly 0.6.
  const float step = 0.6f / kFadeFrames;
  // The step at time 0 gives 0 and the one at the end of the frame gives 0.6 / 120 = 0.005, which
  // is what the first sample shows.
  EXPECT_NEAR(volumes[0], step, 1e-5f);
  int last = 0;
  while (last + 1 < static_cast<int>(volumes.size()) && volumes[last] < 0.6f) ++last;
  // Stops short of the last step, which may be cut to land on exactly 0.6.
  for (int i = 1; i < last; ++i) EXPECT_NEAR(volumes[i] - volumes[i - 1], step, 1e-4f) << "frame " << i;
  // Sample 0 already holds step 1, so step 120 is expected at index 119; one frame either way
  // allows for rounding in the clock.
  EXPECT_NEAR(last, kFadeFrames - 1, 1);
  EXPECT_EQ(volumes.back(), 0.6f);
}

// The volumes of the old source while it fades out: each frame it keeps (1 - t / 2) of what it
// had, so it falls faster and faster, then it is set to 0 and the new clip starts.
TEST_F(SoundManagerTest, ANewLoopFadesTheOldOutThenStartsOnTheOtherSource) {
  struct Case {
    const char* request;
    std::shared_ptr<const AudioClip> clip;
    float volume;
  };
  // The second case asks for the loop that is already playing. It is not ignored: the clip fades
  // out and starts again on the other source.
  for (const Case& c : {Case{"Other", kOther, 0.5f}, Case{"BGMUSIC1", kMusic, 0.7f}}) {
    SCOPED_TRACE(c.request);
    TempFolder folder;
    TestGame game{folder.path};
    SoundManager* manager = nullptr;
    game.Open("First", [&] {
      manager = &GameObject::Create("Holder").AddComponent<SoundManager>();
      Fill(*manager, 2, 0.7f);
    });
    game.RunFrames(kFadeFrames + 5);
    AudioSource* one = manager->m_AudioSource1;
    AudioSource* two = manager->m_AudioSource2;
    ASSERT_EQ(one->volume, 0.7f);

    SoundEvents::PlayLoopSounds(c.request);
    double expected = 0.7;
    int frames = 0;
    // Step 0 runs after the wait and step 1 at the end of that frame; then one a frame.
    for (int stepAt = 0; !two->isPlaying() && frames < 200; ++frames) {
      game.engine.RunFrame();
      if (two->isPlaying()) break;
      // Worked through from 0.7: the first frame multiplies by 1 and by 119/120, giving about
      // 0.694, and the second by 118/120, giving about 0.683.
      for (int k = 0; k < (frames == 0 ? 2 : 1); ++k, ++stepAt) expected *= 1.0 - stepAt / 120.0;
      ASSERT_NEAR(one->volume, expected, 1e-4) << "fade-out frame " << frames;
      EXPECT_EQ(manager->m_CurrentSource, one);
    }
    // Steps 0 to 119 are spread over 119 frames, because the first frame takes two of them.
    EXPECT_NEAR(frames, kFadeFrames - 1, 1);
    EXPECT_EQ(one->volume, 0.0f);
    EXPECT_TRUE(one->isPlaying()) << "faded out, not halted";
    EXPECT_EQ(manager->m_CurrentSource, two);
    EXPECT_EQ(manager->gameObject().name, c.request);
    EXPECT_EQ(two->clip, c.clip);
    EXPECT_LT(two->time(), 0.05f) << "from its beginning";
    EXPECT_LT(two->volume, 0.01f) << "fading in from 0, not at the old volume";
    // The volume must end at the level of the requested entry, 0.5 or 0.7, whatever the old source
    // had.
    game.RunFrames(kFadeFrames + 2);
    EXPECT_EQ(two->volume, c.volume);

    // ...and the next request goes back to source one, starting its clip again.
    SoundEvents::PlayLoopSounds("BGMUSIC1");
    game.RunFrames(2 * kFadeFrames + 5);
    EXPECT_EQ(manager->m_CurrentSource, one);
    EXPECT_EQ(one->volume, 0.7f);
    EXPECT_EQ(two->volume, 0.0f);
    // Of the 245 frames about 119 went on fading out source two, so the restarted clip is near 2.1
    // s. Had source one simply run on from its first start, it would be past 10 s.
    EXPECT_LT(one->time(), 2.2f);
  }
}

TEST_F(SoundManagerTest, AStopFallsFromOneToZeroWhateverTheVolumeWas) {
  // The music volume is 0.4 so that the jump to 1.0 on a stop can be told apart from a fade that
  // starts at the current volume.
  SoundManager& manager = Open(2, 0.4f);
  MusicIn();
  AudioSource* one = manager.m_AudioSource1;
  ASSERT_EQ(one->volume, 0.4f);

  SoundEvents::StopLoopSounds();
  EXPECT_EQ(one->volume, 1.0f) << "the first step runs within the fire";
  std::vector<float> volumes;
  // The sample is taken before the condition is tested, so the last entry belongs to the frame in
  // which the current source was cleared.
  const int frames = FramesUntil([&] {
    volumes.push_back(one->volume);
    return manager.m_CurrentSource == nullptr;
  });
  EXPECT_NEAR(frames, kFadeFrames, 1);
  // Skips the last sample, where the volume is set to 0 at the end and need not be a full step
  // lower.
  for (size_t i = 1; i + 1 < volumes.size(); ++i)
    EXPECT_NEAR(volumes[i - 1] - volumes[i], 1.0f / kFadeFrames, 1e-4f) << "frame " << i;
  EXPECT_EQ(one->volume, 0.0f);
  EXPECT_TRUE(one->isPlaying()) << "the clip runs on silently";

  SoundEvents::StopLoopSounds();  // with no current loop: nothing
  Frames(3);
  EXPECT_EQ(one->volume, 0.0f);
  EXPECT_EQ(manager.m_CurrentSource, nullptr);
}

TEST_F(SoundManagerTest, AfterAStopTheNextLoopStartsOnSourceOne) {
  SoundManager& manager = Open();
  MusicIn();
  SoundEvents::PlayLoopSounds("Other");
  // Long enough for the fade-out of the first loop and the fade-in of the second, with five frames
  // to spare.
  Frames(2 * kFadeFrames + 5);
  ASSERT_EQ(manager.m_CurrentSource, manager.m_AudioSource2);
  SoundEvents::StopLoopSounds();
  Frames(kFadeFrames + 2);
  ASSERT_EQ(manager.m_CurrentSource, nullptr);

  // The same loop was last on source two, yet it now starts on source one, so the choice depends
  // on there being no current source and not on the clip.
  SoundEvents::PlayLoopSounds("Other");
  Frames(1);
  EXPECT_EQ(manager.m_CurrentSource, manager.m_AudioSource1) << "no fade-out: straight in on source one";
  EXPECT_EQ(manager.m_AudioSource1->clip, kOther);
  EXPECT_LT(manager.m_AudioSource1->time(), 0.05f);
}

TEST_F(SoundManagerTest, AStopBeforeAnyLoopAndUnknownLoopNamesChangeNothing) {
  SoundManager& manager = Open();
  // The current source is still null here, so the stop finds nothing to fade, and it does not
  // cancel the music request that is already waiting.
  SoundEvents::StopLoopSounds();  // before the music's first frame
  MusicIn();
  EXPECT_EQ(manager.m_CurrentSource, manager.m_AudioSource1);
  EXPECT_EQ(manager.m_AudioSource1->volume, 0.7f);

  SoundEvents::PlayLoopSounds("bgmusic1");  // names compare exactly
  SoundEvents::PlayLoopSounds("");
  // Waits out a whole fade-out and fade-in, so that a change of loop started by either name would
  // have finished and would show.
  Frames(2 * kFadeFrames + 5);
  EXPECT_EQ(manager.m_CurrentSource, manager.m_AudioSource1);
  EXPECT_EQ(manager.m_AudioSource1->volume, 0.7f);
  EXPECT_FALSE(manager.m_AudioSource2->isPlaying());
  EXPECT_EQ(manager.gameObject().name, "BGMUSIC1");
}

TEST_F(SoundManagerTest, TheMusicFallsSilentAtItsEndAndNothingRestartsIt) {
  SoundManager& manager = Open();
  // The clip starts in this frame, so the 89 s and 91 s below are counted from its start, one
  // second either side of its 90 s.
  Frames(1);
  AudioSource* one = manager.m_AudioSource1;
  Frames(89 * 60);
  EXPECT_TRUE(one->isPlaying()) << "at 89 s";
  Frames(2 * 60);
  EXPECT_FALSE(one->isPlaying()) << "at 91 s";
  Frames(10 * 60);
  EXPECT_FALSE(one->isPlaying());
  EXPECT_FALSE(manager.m_AudioSource2->isPlaying());
  EXPECT_EQ(manager.m_CurrentSource, one);
}

// The music as the game ships it, streamed from Ogg Vorbis: the same rule, it plays once.
TEST_F(SoundManagerTest, StreamedMusicPlaysOnceToItsEndAndNothingRestartsIt) {
  const std::filesystem::path file = folder_.path / "music.ogg";
  ASSERT_TRUE(testing::WriteOggTone(file, {.sampleRate = 32000, .channels = 1, .seconds = 3.0}));
  const auto music = AudioClip::OpenOggStream(file, "BGMUSIC1");
  ASSERT_TRUE(music);
  SoundManager& manager = Open();
  // The swap comes in time because the music request is still waiting for the next frame, and the
  // entry's clip is looked up only then.
  manager.m_LoopSound[0].clip = music;
  Frames(1);
  AudioSource* one = manager.m_AudioSource1;
  ASSERT_TRUE(one->isPlaying());
  ASSERT_NE(one->stream(), nullptr);
  EXPECT_FALSE(one->loop);
  // Counted from the frame after the start, so 3 s at 60 frames a second gives 180, plus the one
  // frame explained in the check.
  const int frames = FramesUntil([&] { return !one->isPlaying(); });
  EXPECT_EQ(frames, 181) << "three seconds (the frame at its end still plays), then silence";
  Frames(10 * 60);
  EXPECT_FALSE(one->isPlaying());
  EXPECT_EQ(one->stream(), nullptr) << "the stream is let go with its play";
  EXPECT_FALSE(manager.m_AudioSource2->isPlaying());
  EXPECT_EQ(manager.m_CurrentSource, one);
}

// --- single shots ------------------------------------------------------------------------

TEST_F(SoundManagerTest, ThePoolGrowsToOneMoreThanItsCountThenReusesFreeSources) {
  SoundManager& manager = Open(/*poolCount=*/2);
  // With a count of 2 the third request still gets a new source, which makes three in the pool.
  for (int i = 0; i < 3; ++i) SoundEvents::PlaySingleShotSounds("Click");
  EXPECT_TRUE(manager.m_PoolList.empty()) << "nothing plays within the fire";
  Frames(1);
  ASSERT_EQ(manager.m_PoolList.size(), 3u);
  for (GameObject* child : Children()) {
    EXPECT_EQ(child->name, "Click");
    EXPECT_TRUE(child->activeSelf());
  }
  for (const auto& source : manager.m_PoolList) {
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->volume, 0.8f);
    EXPECT_FALSE(source->loop);
    EXPECT_EQ(source->gameObject().parent(), &manager.gameObject());
  }
  // A click lasts 30 frames from its start; the extra frame lets its routine end and switch the
  // object off.
  Frames(31);  // the clicks (0.5 s) are over
  for (GameObject* child : Children()) EXPECT_FALSE(child->activeSelf());

  // All three sources are free now. The checks below show that the one at the front is taken and
  // the next stays off, so the search runs from the start of the list.
  AudioSource* first = manager.m_PoolList.front().get();
  SoundEvents::PlaySingleShotSounds("Win");
  Frames(1);
  EXPECT_EQ(manager.m_PoolList.size(), 3u) << "nothing new is made";
  EXPECT_TRUE(first->gameObject().activeSelf());
  EXPECT_EQ(first->clip, kWin);
  EXPECT_EQ(first->volume, 0.6f);
  EXPECT_EQ(first->gameObject().name, "Click") << "a source keeps the name it was made for";
  EXPECT_FALSE(manager.m_PoolList[1]->gameObject().activeSelf());
}

TEST_F(SoundManagerTest, WhenEverySourceIsBusyARequestIsDroppedButItsCallbackStillComes) {
  SoundManager& manager = Open(/*poolCount=*/0);  // one source at most
  SoundEvents::PlaySingleShotSounds("Win");
  Frames(1);
  ASSERT_EQ(manager.m_PoolList.size(), 1u);
  AudioSource* busy = manager.m_PoolList.front().get();
  // Cleared so that the count of one further down covers only the message about the dropped
  // request.
  game_.log.clear();

  unsigned long long calledAt = 0;
  SoundEvents::PlaySingleShotSounds("Click", 0.0f, [&] { calledAt = Time::frameCount(); });
  // A request begins in the frame after it is fired, hence the 1. The click is 0.5 s long, so its
  // callback is due 30 frames after that.
  const unsigned long long requestedAt = Time::frameCount() + 1;
  Frames(1);
  EXPECT_EQ(manager.m_PoolList.size(), 1u);
  EXPECT_EQ(busy->clip, kWin) << "the playing sound is left alone";
  EXPECT_TRUE(busy->isPlaying());
  ASSERT_EQ(game_.log.size(), 1u);
  EXPECT_NE(game_.log[0].find("\"Click\" dropped"), std::string::npos) << game_.log[0];

  Frames(40);
  EXPECT_EQ(calledAt, requestedAt + 30) << "one click length after it would have started";
  EXPECT_TRUE(busy->gameObject().activeSelf()) << "the win (1 s) still plays";
  // This brings the win to 61 frames after its start, just past its 60, so its object is switched
  // off even though another request was dropped meanwhile.
  Frames(20);
  EXPECT_FALSE(busy->gameObject().activeSelf());
  EXPECT_EQ(game_.log.size(), 1u);
}

TEST_F(SoundManagerTest, ATimedShotLoopsItsClipUntilItsTimeThenStopsAndCallsBack) {
  SoundManager& manager = Open();
  int calls = 0;
  // A run time above 0 makes the 1 s clip loop. The routine then ends on that time and not on the
  // clip's length.
  SoundEvents::PlaySingleShotSounds("Win", 0.0f, 3.0f, [&] { ++calls; });  // a 1 s clip
  Frames(1);
  ASSERT_EQ(manager.m_PoolList.size(), 1u);
  AudioSource* source = manager.m_PoolList.front().get();
  EXPECT_TRUE(source->loop);
  Frames(150);  // 2.5 s: past two ends of the clip
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(calls, 0);
  const int frames = FramesUntil([&] { return calls > 0; });
  // The shot started in the first frame and 150 more have passed, so 30 are left of the 180 that
  // make up 3 s.
  EXPECT_EQ(frames, 30) << "stopped at 3.0 s";
  EXPECT_FALSE(source->isPlaying());
  EXPECT_FALSE(source->gameObject().activeSelf());
  Frames(120);
  EXPECT_EQ(calls, 1);
}

TEST_F(SoundManagerTest, ADelayedShotStartsLaterAndCallsBackOneClipLengthAfterItsStart) {
  SoundManager& manager = Open();
  const unsigned long long firedAt = Time::frameCount();
  unsigned long long calledAt = 0;
  SoundEvents::PlaySingleShotSounds("Win", 0.5f, [&] { calledAt = Time::frameCount(); });
  const int started = FramesUntil([&] { return !manager.m_PoolList.empty(); });
  // 0.5 s is 30 frames. The delay takes the place of the one-frame wait of an undelayed request
  // and is not added to it.
  EXPECT_EQ(started, 30);
  EXPECT_TRUE(manager.m_PoolList.front()->isPlaying());
  FramesUntil([&] { return calledAt != 0; }, 200);
  // 30 frames of delay, then 60 for the 1 s clip.
  EXPECT_EQ(calledAt, firedAt + 30 + 60);
}

TEST_F(SoundManagerTest, AnUnknownShotPlaysNothingTakesNothingAndNeverCallsBack) {
  SoundManager& manager = Open();
  bool called = false;
  // Differs from the "Click" entry only in case, so this also shows that shot names are compared
  // exactly. Both signatures are tried, with and without a delay.
  SoundEvents::PlaySingleShotSounds("click", 0.0f, 0.0f, [&] { called = true; });
  SoundEvents::PlaySingleShotSounds("Missing", 0.2f, [&] { called = true; });
  // 2 s is longer than the 0.2 s delay plus the longest shot clip, so a callback that was going to
  // come would have come.
  Frames(120);
  EXPECT_TRUE(manager.m_PoolList.empty());
  EXPECT_TRUE(Children().empty());
  EXPECT_FALSE(called);
}

TEST_F(SoundManagerTest, StopAllSilencesTheShotsButTheirRoutinesEndOnTime) {
  SoundManager& manager = Open();
  int calls = 0;
  SoundEvents::PlaySingleShotSounds("Click", 0.0f, [&] { ++calls; });
  SoundEvents::PlaySingleShotSounds("Win", 0.0f, [&] { ++calls; });
  Frames(5);
  // Switches the pooled objects off but leaves the waiting routines alone, which is why the
  // callbacks still arrive below.
  manager.StopAllSingleShotSound();
  for (const auto& source : manager.m_PoolList) {
    EXPECT_FALSE(source->gameObject().activeSelf());
    EXPECT_FALSE(source->isActiveAndEnabled());
  }
  // The shots started in the first of the 5 frames, so this ends 29 frames after the start, one
  // short of the click's 30.
  Frames(25);
  EXPECT_EQ(calls, 0);
  Frames(1);  // 0.5 s after the start
  EXPECT_EQ(calls, 1);
  // Reaches 60 frames after the start, the length of the win.
  Frames(30);
  EXPECT_EQ(calls, 2);
}

// --- the surviving manager and the hub ---------------------------------------------------

TEST_F(SoundManagerTest, ALaterManagerDestroysItselfAndTheFirstPlaysOn) {
  SoundManager& manager = Open();
  Frames(60);
  AudioSource* one = manager.m_AudioSource1;
  // After 60 frames the fade is halfway, near 0.35 of 0.7, which leaves room to see it go on
  // rising.
  const float volume = one->volume;
  const float time = one->time();
  const size_t subscribers = SoundEvents::OnPlaySingleShotSound.size();

  Ref<SoundManager> later;
  // An empty Ref alone would also fit a scene that was never built, so this flag rules that out.
  bool built = false;
  game_.engine.scenes().Register("Later", [&] {
    SoundManager& copy = GameObject::Create("Holder").AddComponent<SoundManager>();
    Fill(copy, 2, 0.7f);
    later = &copy;
    built = true;
  });
  game_.engine.scenes().RequestLoad("Later");
  Frames(1);
  ASSERT_TRUE(built);
  EXPECT_FALSE(later) << "the copy is gone within its creation";
  EXPECT_EQ(SoundManager::Instance.get(), &manager);
  EXPECT_EQ(SoundEvents::OnPlaySingleShotSound.size(), subscribers) << "the copy never subscribed";
  EXPECT_GT(one->time(), time) << "the music was not restarted";
  EXPECT_GT(one->volume, volume) << "and goes on fading in";
  EXPECT_FALSE(manager.m_AudioSource2->isPlaying());

  SoundEvents::PlaySingleShotSounds("Click");
  Frames(1);
  EXPECT_EQ(manager.m_PoolList.size(), 1u) << "played once, by the survivor";
}

// A listener subscribed before the manager sees the manager's own music request go through the
// hub; the manager's handlers stay through a disable and leave with its destruction.
class LoopListener : public Component {
 public:
  std::vector<std::string> heard;
  // Subscribes in Awake, and removes itself in OnDestroy so that the static list keeps no entry
  // for a destroyed object.
  void Awake() override { SoundEvents::OnPlayLoopSound.Add(this, &LoopListener::Heard); }
  void OnDestroy() override { SoundEvents::OnPlayLoopSound.Remove(this, &LoopListener::Heard); }
  void Heard(std::string name) { heard.push_back(name); }
};

TEST_F(SoundManagerTest, TheManagerAsksForItsMusicThroughTheHubAndLeavesItWhenDestroyed) {
  LoopListener* listener = nullptr;
  game_.Open("First", [&] {
    // Created ahead of the manager, so it is already listening when the manager is enabled and
    // asks for its music.
    listener = &GameObject::Create("Listener").AddComponent<LoopListener>();
    manager_ = &GameObject::Create("Holder").AddComponent<SoundManager>();
    Fill(*manager_, 2, 0.7f);
  });
  EXPECT_EQ(listener->heard, std::vector<std::string>{"BGMUSIC1"});
  EXPECT_EQ(SoundEvents::OnPlaySingleShotSound.size(), 1u);
  // One entry is the listener's and the other the manager's; the other two events have only the
  // manager.
  EXPECT_EQ(SoundEvents::OnPlayLoopSound.size(), 2u);
  EXPECT_EQ(SoundEvents::OnStopLoopSound.size(), 1u);

  // The handlers are tied to the manager's lifetime, not to its enabled state, unlike a component
  // that subscribes in OnEnable and leaves in OnDisable.
  manager_->SetEnabled(false);
  EXPECT_EQ(SoundEvents::OnPlaySingleShotSound.size(), 1u) << "disabling removes nothing";

  GameObject::DestroyImmediate(&manager_->gameObject());
  EXPECT_TRUE(SoundEvents::OnPlaySingleShotSound.empty());
  EXPECT_EQ(SoundEvents::OnPlayLoopSound.size(), 1u) << "only the manager's own handler went";
  EXPECT_TRUE(SoundEvents::OnStopLoopSound.empty());
  SoundEvents::PlaySingleShotSounds("Click");  // nobody plays it, nothing fails
  Frames(2);
}

}  // namespace
}  // namespace tf
