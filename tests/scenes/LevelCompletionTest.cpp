// Input to moves, gems taken, and the timeline of a won level on the real game scene.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/GameEvents.h"
#include "platform/data/KeyValueStore.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/Template.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Services.h"
#include "platform/time/Clock.h"
#include "platform/ui/Scrollbar.h"
#include "sound/SoundEvents.h"
#include "tests/support/GameSceneFixture.h"

namespace tf::testing {
namespace {

// Plays levels to their end on the real game scene and checks how input becomes steps, what each
// gem writes to the store, and when the parts of the win follow. Free functions subscribed to the
// static hubs report sounds through this pointer into the fixture's list, and completed levels
// into a global counter. The timeline test counts frames of a sixtieth of a second from the moment
// the gem is taken, so an extra frame between its checks would shift each later one.
std::vector<std::string>* g_sounds = nullptr;
void RecordSound(std::string clip, float, float, std::function<void()>) {
  if (g_sounds) g_sounds->push_back(clip);
}
int g_levelCompletes = 0;
void CountLevelComplete() { ++g_levelCompletes; }

class LevelCompletionTest : public GameSceneTest {
 protected:
  LevelCompletionTest() {
    g_sounds = &sounds;
    // The counter is global and keeps its value between tests, so each fixture starts it again.
    g_levelCompletes = 0;
    SoundEvents::OnPlaySingleShotSound.Add(&RecordSound);
    GameEvents::OnLevelComplete.Add(&CountLevelComplete);
  }
  ~LevelCompletionTest() override {
    SoundEvents::OnPlaySingleShotSound.Remove(&RecordSound);
    GameEvents::OnLevelComplete.Remove(&CountLevelComplete);
    g_sounds = nullptr;
  }
  std::vector<std::string> sounds;
};

TEST_F(LevelCompletionTest, EachAxisPairGivesAtMostOneMove) {
  struct Case {
    float horizontal, vertical;
    Vector3 lands;
  };
  // The size of the input does not matter, only its sign: 0.01 moves a whole cell just as 1.0
  // does. With both axes set, as in 0.5 and 0.5, the cube stays where it is.
  const Case cases[] = {
      {-0.3f, 0.0f, {-1, 0.6f, 0}}, {1.0f, 0.0f, {1, 0.6f, 0}},  {0.0f, 0.01f, {0, 0.6f, 1}},
      {0.0f, -1.0f, {0, 0.6f, -1}}, {0.5f, 0.5f, {0, 0.6f, 0}}, {0.0f, 0.0f, {0, 0.6f, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "h " << c.horizontal << ", v " << c.vertical);
    // A gem lies on each side of the start, so a case that stays put does so because of its input
    // and not for want of a tile.
    OpenLevel({".0.", "010", ".0."});
    Step(c.horizontal, c.vertical);
    Frames(20);
    EXPECT_EQ(Position(), c.lands);
  }
}

TEST_F(LevelCompletionTest, GemsCountInSinglePrecisionAndTheLastOneWinsTheLevel) {
  // The counters start above zero so that adding can be told from overwriting: Gems goes from 10
  // to 13 and Gm from 4 to 7.
  game.store().SetInt("Gems", 10);
  game.store().SetInt("Gm", 4);
  game.store().SetFloat("GmSund", 0.1f);
  OpenLevel({"1000"});
  ASSERT_EQ(Manager().GemToCollect, 3);
  Scrollbar& bar = *Controller().Scrollbars;
  EXPECT_FLOAT_EQ(bar.size(), 0.1f) << "the bar starts from the completed levels' fill";

  Step(1.0f, 0.0f);
  EXPECT_EQ(Manager().CurrentGemCollected, 1);
  EXPECT_EQ(game.store().GetInt("Gems"), 11);
  EXPECT_EQ(Controller().gims, 1);
  EXPECT_EQ(Controller().bargm, 0.02f);
  // Compared exactly: the bar is the stored fill plus this level's share, 0.02 for each gem, added
  // in float.
  EXPECT_EQ(bar.size(), 0.1f + 0.02f);
  EXPECT_EQ(game.store().GetInt("Level"), 0);
  // The result is dropped on purpose. The call uses up the events recorded so far, so the later
  // comparison sees only what the win sends.
  EventNames("analytics");

  Step(1.0f, 0.0f);
  Step(1.0f, 0.0f);
  // Added up one gem at a time because float rounds at each addition; 3 * 0.02f might differ in
  // the last bit and fail the exact comparison below.
  const float threeGems = 0.02f + 0.02f + 0.02f;
  EXPECT_EQ(game.store().GetFloat("GmSund"), 0.1f + threeGems);
  EXPECT_EQ(game.store().GetInt("Gm"), 7);
  EXPECT_EQ(game.store().GetInt("Gems"), 13);
  EXPECT_EQ(game.store().GetInt("Level"), 1);
  EXPECT_TRUE(Controller().endanim);
  EXPECT_EQ(EventNames("analytics"), std::vector<std::string>{"Level1"});
  EXPECT_NE(std::find(game.log.begin(), game.log.end(), "7"), game.log.end()) << "the new Gm goes to the log";
}

TEST_F(LevelCompletionTest, CelebrationAfterHalfASecondThenTheNextLevelTwoSecondsLater) {
  OpenLevel({"10"});
  // Supplied before the win, because the reload at the end of the timeline reads the next level's
  // file.
  game.resources().Override("Level2", R"({"level": ["01"]})");
  // The axis is held by hand instead of through Step, so the loop ends in the very frame that
  // takes the gem and the clock is read there.
  Axes(1.0f, 0.0f);
  while (Manager().CurrentGemCollected == 0) Frames(1);
  Axes(0.0f, 0.0f);
  const double wonAt = game.engine.clock().time();
  Ref<GameObject> body(&Player().transform().GetChild(0).gameObject());
  const unsigned long long scene = game.engine.scenes().activationCount();

  // Half a second is 30 frames. This runs 29 of them, and the single frame after the checks is the
  // thirtieth, so both an early and a late celebration fail.
  Seconds(0.5 - 1.0 / 60.0);
  EXPECT_TRUE(body->activeSelf());
  EXPECT_TRUE(sounds.empty());
  Frames(1);
  EXPECT_NEAR(game.engine.clock().time() - wonAt, 0.5, 1e-6);
  EXPECT_FALSE(body->activeSelf());
  EXPECT_NE(GameObject::Find("CompleteEffect(Clone)"), nullptr);
  EXPECT_EQ(sounds, std::vector<std::string>{"Win"});
  EXPECT_EQ(Position(), Vector3(20.0f, 20.0f, 20.0f));

  // Counted from the celebration, not from the last gem: 119 frames without the event, then the
  // 120th raises it.
  Seconds(2.0 - 1.0 / 60.0);
  EXPECT_EQ(g_levelCompletes, 0);
  Frames(1);
  EXPECT_EQ(g_levelCompletes, 1);
  EXPECT_FALSE(GameObject::Find("m_HUDUI"));
  EXPECT_TRUE(GameObject::Find("m_LevelCompleteUi"));
  Frames(1);
  EXPECT_EQ(game.engine.scenes().activationCount(), scene + 1) << "the reload comes at the next frame";
  EXPECT_EQ(game.engine.scenes().activeSceneName(), "Game");
  // Two cells centred on the origin lie at x -0.5 and 0.5, and the start is the second.
  EXPECT_EQ(Position(), Vector3(0.5f, 0.6f, 0.0f)) << "Level2 puts the start on the right";
}

// The camera stands further back over a larger board, so the celebration grows with it: boards
// up to 3 cells a side get the plain burst, larger ones more, faster and larger particles up to
// the 8x8 board, and past it no more. It lasts two seconds on every board.
TEST_F(LevelCompletionTest, TheCelebrationGrowsWithTheBoardWithinReason) {
  struct Burst {
    int count;
    float speed, size, lifetime;
  };
  // Makes the effect straight from the current scene's template, without playing the level. The
  // values are copied out before Destroy, since made refers to a component of the destroyed
  // object.
  auto burstOn = [&](int side) {
    std::vector<std::string> rows(static_cast<size_t>(side), std::string(static_cast<size_t>(side), '0'));
    rows[0][0] = '1';
    OpenLevel(rows);
    Frames(1);
    GameObject* effect = Template::Instantiate(Manager().p_CompleteEffect);
    const ParticleEffect& made = *effect->GetComponent<ParticleEffect>();
    const Burst burst{made.count, made.speed, made.size, made.lifetime};
    GameObject::Destroy(effect);
    return burst;
  };
  const Burst plain = burstOn(3);
  // Smaller than the reference board, yet the burst must not shrink below the plain one.
  EXPECT_EQ(burstOn(2).count, plain.count);
  float lastSize = plain.size;
  int lastCount = plain.count;
  for (int side : {5, 8}) {
    SCOPED_TRACE(side);
    const Burst burst = burstOn(side);
    EXPECT_GT(burst.count, lastCount);
    EXPECT_GT(burst.size, lastSize);
    EXPECT_FLOAT_EQ(burst.speed / plain.speed, burst.size / plain.size) << "it spreads as far as it has grown";
    EXPECT_EQ(burst.lifetime, plain.lifetime);
    // Raises the bar for the next round: side 5 has to beat side 3, and side 8 has to beat side 5.
    lastSize = burst.size;
    lastCount = burst.count;
  }
  EXPECT_LE(lastCount, 3 * plain.count);
  const Burst huge = burstOn(16);
  // Four times the cells of the 8x8 board, but the same count and size, which proves the upper
  // limit.
  EXPECT_EQ(huge.count, lastCount);
  EXPECT_EQ(huge.size, lastSize);
}

TEST_F(LevelCompletionTest, TheWonCubeSpinsOnlyWhileItIsNotStepping) {
  OpenLevel({"10"});
  Step(1.0f, 0.0f);
  ASSERT_TRUE(Controller().endanim);
  const Quaternion before = Player().transform().rotation();
  Frames(1);
  // The inverse of the old rotation times the new one leaves just the turn of this frame: 400
  // degrees a second over 1/60 s is about 6.67 degrees.
  const float turned = glm::degrees(glm::angle(glm::inverse(before) * Player().transform().rotation()));
  EXPECT_NEAR(turned, 400.0f / 60.0f, 1e-3f);
}

TEST_F(LevelCompletionTest, ATouchOfSomethingThatIsNoGemTakesNothing) {
  OpenLevel({"100"});
  // Hands a tile's collider straight to the handler. The cube never moves, so a count above zero
  // could come only from this call.
  Controller().OnTriggerEnter(*GameObject::Find("Tile")->GetComponent<BoxCollider>());
  EXPECT_EQ(Manager().CurrentGemCollected, 0);
  EXPECT_EQ(game.store().GetInt("Gems"), 0);
}

}  // namespace
}  // namespace tf::testing
