// The in-game screen on the real game scene: label, tutorial, the interstitial cadence and the
// level changes of its handlers.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/GameEvents.h"
#include "monetization/MonetizationEvents.h"
#include "platform/data/KeyValueStore.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Services.h"
#include "platform/ui/Text.h"
#include "screens/InGameUI.h"
#include "sound/SoundEvents.h"
#include "tests/support/GameSceneFixture.h"

namespace tf::testing {
namespace {

// Calls the in-game screen's handlers on the real game scene and checks the labels, panels, stored
// counters, sounds and ad requests that follow. Two free functions subscribed to the static event
// hubs write into the running fixture's list through this pointer, so the order of sounds and ads
// can be compared. The pointer is set before they are subscribed and cleared after they are
// removed. Level changes are checked in two parts: the stored index right after the call, and the
// rebuilt scene one frame later.
std::vector<std::string>* g_outside = nullptr;
void RecordSound(std::string clip, float, float, std::function<void()>) {
  if (g_outside) g_outside->push_back("sound " + clip);
}
void RecordInterstitial(std::string callName, std::function<void()>) {
  if (g_outside) g_outside->push_back("ad " + callName);
}

class InGameUITest : public GameSceneTest {
 protected:
  InGameUITest() {
    g_outside = &outside;
    SoundEvents::OnPlaySingleShotSound.Add(&RecordSound);
    MonetizationEvents::CallInterstitial.Add(&RecordInterstitial);
  }
  ~InGameUITest() override {
    // The hubs outlive the fixture. A recorder left behind would be added a second time by the
    // next test, and each sound would then be listed twice.
    SoundEvents::OnPlaySingleShotSound.Remove(&RecordSound);
    MonetizationEvents::CallInterstitial.Remove(&RecordInterstitial);
    g_outside = nullptr;
  }
  // Looked up on each call because a reload replaces the screen; a reference kept across a load
  // would point at the old one. A level must be open first.
  InGameUI& Screen() { return *InGameUI::_instance; }
  bool Shown(const char* name) { return GameObject::Find(name) != nullptr; }
  // Whether the scene was built again in the next frame.
  bool RestartsNextFrame() {
    // Compares activation counts, as a restart of the same scene leaves its name unchanged.
    // Exactly one more is required, so a double load fails too. The call itself uses up a frame.
    const unsigned long long before = game.engine.scenes().activationCount();
    Frames(1);
    return game.engine.scenes().activationCount() == before + 1;
  }
  std::vector<std::string> outside;
};

TEST_F(InGameUITest, TheFirstLevelShowsItsNumberAndTheTutorial) {
  struct Case {
    int stored;
    const char* label;
    bool tutorial;
  };
  // The label is the stored index plus one, so 0 reads "Level 1" and 4 reads "Level 5".
  for (const Case& c : {Case{0, "Level 1", true}, Case{4, "Level 5", false}}) {
    OpenLevel({"10"}, c.stored);
    EXPECT_EQ(GameObject::Find("m_LevelNo")->GetComponent<Text>()->text, c.label);
    EXPECT_EQ(Shown("m_Tutorials"), c.tutorial);
    EXPECT_TRUE(Shown("m_HUDUI"));
    EXPECT_FALSE(Shown("m_LevelCompleteUi"));
    EXPECT_FALSE(Shown("m_AllLevelComplete"));
  }
}

// The tutorial names the controls the front-end reports, and follows a change while it shows.
TEST_F(InGameUITest, TheTutorialNamesTheControlsInHand) {
  // Finds the text again on each call, because OpenLevel builds new objects. The panel's first
  // child carries it.
  auto tutorial = [&] { return GameObject::Find("m_Tutorials")->transform().GetChild(0).gameObject().GetComponent<Text>()->text; };
  game.engine.input().SetKind(InputKind::Keyboard);
  OpenLevel({"10"});
  EXPECT_TRUE(tutorial().starts_with("Arrows or WASD slide the cube.")) << tutorial();
  game.engine.input().SetKind(InputKind::Touch);
  // The visible tutorial picks up the new input kind while a frame runs, not at the moment of
  // SetKind.
  Frames(1);
  EXPECT_TRUE(tutorial().starts_with("Swipe to slide the cube.")) << tutorial();
  game.engine.input().SetKind(InputKind::Keyboard);
  OpenLevel({"10"});
  // Changed between two openings, so the new level has to read the current kind instead of keeping
  // the keyboard text of the one before.
  game.engine.input().SetKind(InputKind::Touch);
  OpenLevel({"10"});
  EXPECT_TRUE(tutorial().starts_with("Swipe")) << "a new level names them anew: " << tutorial();
}

TEST_F(InGameUITest, EveryFifthCountedPressOfRestartOrHomeAsksForAnInterstitial) {
  OpenLevel({"10"});
  // Restart clicks before it counts; the home buttons count, maybe ask, then click.
  Screen().Button_Restart();
  // No frame runs between these presses, so the scene loads they ask for stay pending and the same
  // screen receives them all.
  Screen().Button_Home();
  Screen().Button_HomeReset();
  Screen().Button_Restart();
  // Counts 1 to 4 give four clicks and no request.
  EXPECT_EQ(outside, (std::vector<std::string>{"sound Click", "sound Click", "sound Click", "sound Click"}));
  outside.clear();
  Screen().Button_Restart();  // count 5
  EXPECT_EQ(outside, (std::vector<std::string>{"sound Click", "ad Interstitial1"}));
  EXPECT_EQ(game.store().GetInt("AdsCount"), 5);
  outside.clear();
  // Counts 6 to 9; their clicks are dropped so that the tenth press stands alone.
  for (int i = 0; i < 4; ++i) Screen().Button_Restart();
  outside.clear();
  Screen().Button_HomeReset();  // count 10
  EXPECT_EQ(outside, (std::vector<std::string>{"ad Interstitial2", "sound Click"}));
  // One short of the third multiple of five. The requests at 5, 10 and 15 carry the names
  // Interstitial1, 2 and 3 in turn.
  game.store().SetInt("AdsCount", 14);
  outside.clear();
  Screen().Button_Home();
  EXPECT_EQ(outside, (std::vector<std::string>{"ad Interstitial3", "sound Click"}));
  Frames(1);
  EXPECT_EQ(game.engine.scenes().activeSceneName(), "Menu");
}

TEST_F(InGameUITest, TheCoinSkipNeedsAThousandAndWrapsPastFiveHundredLevels) {
  struct Case {
    int coins, level;
    int coinsAfter, levelAfter;
    bool restarts;
  };
  // One coin short changes nothing. Exactly 1000 is enough and leaves 0, while index 499 + 1 = 500
  // wraps to 1. From 1500 coins 500 remain, and index 10 simply becomes 11.
  const Case cases[] = {{999, 3, 999, 3, false}, {1000, 499, 0, 1, true}, {1500, 10, 500, 11, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.coins << " coins at level index " << c.level);
    OpenLevel({"10"}, c.level);
    // Set after the level is open: the handler reads the balance when it is pressed, not when the
    // screen starts.
    game.store().SetInt("Blokin", c.coins);
    Screen().Button_Nextgg();
    EXPECT_EQ(game.store().GetInt("Blokin"), c.coinsAfter);
    EXPECT_EQ(game.store().GetInt("Level"), c.levelAfter);
    EXPECT_EQ(RestartsNextFrame(), c.restarts);
  }
}

TEST_F(InGameUITest, GgRestartsAndTheRestartReadsTheWrappedLevel) {
  for (const auto& [level, after] : {std::pair{499, 499}, std::pair{500, 1}}) {
    OpenLevel({"10"}, level);
    // Index 500 wraps to 1, which reads Level2, so that file has to exist before the restart.
    game.resources().Override("Level2", R"({"level": ["01"]})");
    Screen().gg();
    EXPECT_EQ(game.store().GetInt("Level"), after);
    EXPECT_TRUE(RestartsNextFrame());
    // The label comes from the rebuilt scene, so it shows which index the restart read: 499 gives
    // "Level 500" and 1 gives "Level 2".
    EXPECT_EQ(GameObject::Find("m_LevelNo")->GetComponent<Text>()->text, "Level " + std::to_string(after + 1));
  }
  EXPECT_NE(std::find(game.log.begin(), game.log.end(), ";a;a;a"), game.log.end());
}

TEST_F(InGameUITest, ARewardNoticeSkipsALevelOnlyForARewardCall) {
  OpenLevel({"10"}, 499);
  MonetizationEvents::CallRewardReceivedd("reward");
  EXPECT_EQ(game.store().GetInt("Level"), 499);
  EXPECT_FALSE(RestartsNextFrame());
  // The text of the notice decides: "reward" above left the index alone, this one adds one. From
  // 499 it stays at 500, where the coin skip would store 1.
  MonetizationEvents::CallRewardReceivedd("DoubleReward");
  EXPECT_EQ(game.store().GetInt("Level"), 500) << "no wrap on this path";
  EXPECT_TRUE(RestartsNextFrame());
}

TEST_F(InGameUITest, TheLevelCompleteEventSwapsTheHudForTheCompletePanelAndTheScreenLeavesTheHubs) {
  OpenLevel({"10"});
  GameEvents::LevelComplete();
  EXPECT_FALSE(Shown("m_HUDUI"));
  EXPECT_TRUE(Shown("m_LevelCompleteUi"));
  Screen().Button_Next();
  EXPECT_TRUE(RestartsNextFrame());
  // Two entries here would mean that the replaced screen still listens and each event is handled
  // twice.
  EXPECT_EQ(GameEvents::OnLevelComplete.size(), 1u) << "the old screen left, the new one joined";
  game.engine.scenes().RequestLoad("Menu");
  Frames(1);
  // The fixture subscribes to neither of these two hubs, so an empty one shows that the screen
  // removed its own handlers when the menu replaced the scene.
  EXPECT_TRUE(GameEvents::OnLevelComplete.empty());
  EXPECT_TRUE(MonetizationEvents::OnRewardReceived.empty());
}

}  // namespace
}  // namespace tf::testing
