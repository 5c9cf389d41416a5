// The stand-in's ads as the window and the terminal show them, on the fixed 1/60 s clock: the
// banner strip, the interstitial that can be closed after 2 s, and the rewarded video that pays
// at 5 s; all of them kept across a scene change.
#include "platform/services/stand-ins/AdOverlays.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Services.h"
#include "platform/services/WireServices.h"
#include "platform/services/ads/Ads.h"
#include "platform/services/stand-ins/StandInAds.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiLayout.h"
#include "tests/support/AdEventRecorder.h"

namespace tf {
namespace {

using testing::AdEventRecorder;
using Lines = std::vector<std::string>;

// Runs as a member initializer, so the engine must be declared before it. It leaves the Menu scene
// loaded and the ads initialised, because shows are ignored before Init. Game differs from Menu by
// its Board, which tells a test that the scene has changed.
StandInAds& WiredStandIn(Engine& engine) {
  WireServices(engine, {.echoLogToStderr = false});
  engine.scenes().Register("Menu", [] {});
  engine.scenes().Register("Game", [] { GameObject::Create("Board"); });
  engine.scenes().RequestLoad("Menu");
  engine.RunFrame();
  Ads::Init("1a2b3c4d5", {"rewardedvideo", "interstitial", "banner"}, true);
  return *StandInAds::Running();
}

class AdOverlaysTest : public ::testing::Test {
 protected:
  AdOverlaysTest() {
    StandInAds::ShowOverlays(UiStyle{});
    events.Take();
  }

  // Sixty frames are one second of game time, however long they really take.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.RunFrame();
  }
  // Looked up anew on each call because every ad builds its own control. Call it only while an ad
  // is up: with none, Find returns null and this would dereference it.
  static Button& Close() { return *GameObject::Find("AdClose")->GetComponent<Button>(); }
  static std::string CloseCaption() { return Close().gameObject().GetComponentInChildren<Text>()->text; }
  static std::string Countdown() { return GameObject::Find("Countdown")->GetComponent<Text>()->text; }
  // Takes the rectangle from the layout of the whole world, so it tells where the element is
  // really drawn, not what its object was set to.
  UiRect RectOf(const char* name) {
    for (const UiElement& element : UiLayout::Collect(engine.world()))
      if (element.object->name == name) return element.rect;
    ADD_FAILURE() << name << " is not drawn";
    return {};
  }

  Engine engine;
  // Declared between the engine it is wired into and the recorder that listens to its events;
  // members are initialised in this order.
  StandInAds& ads = WiredStandIn(engine);
  AdEventRecorder& events = AdEventRecorder::Listen(ads.events);
};

TEST_F(AdOverlaysTest, TheInterstitialCanBeClosedOnlyAfterTwoSeconds) {
  Ads::LoadInter();
  Ads::ShowInter();
  ASSERT_NE(GameObject::Find("AdInterstitial"), nullptr);
  struct Moment {
    int frame;  // since the show
    const char* caption;
    bool usable;
  };
  // The caption rounds the time left up to whole seconds. At frame 59 there are 61/60 s left,
  // shown as 2; at frame 60 exactly one second, shown as 1; at frame 119 a single frame is still
  // shown as 1, and frame 120 frees the control.
  const Moment moments[] = {{0, "Close in 2", false}, {59, "Close in 2", false}, {60, "Close in 1", false},
                            {119, "Close in 1", false}, {120, "Close", true}};
  int frame = 0;
  for (const Moment& m : moments) {
    SCOPED_TRACE(m.frame);
    // The table counts frames from the show, so only the difference is run: 0, 59, 1, 59 and 1.
    Frames(m.frame - frame);
    frame = m.frame;
    EXPECT_EQ(CloseCaption(), m.caption);
    EXPECT_EQ(Close().CanClick(), m.usable);
    if (!m.usable) {
      // An early click must be refused and leave the ad open; the events taken after the loop
      // would show a close.
      EXPECT_FALSE(Close().Click());
    }
  }
  EXPECT_EQ(events.Take(), Lines{"interstitial opened"});
  ASSERT_TRUE(Close().Click());
  EXPECT_EQ(events.Take(), Lines{"interstitial closed"});
  EXPECT_EQ(ads.shown(), StandInAds::Shown::Nothing);
  EXPECT_EQ(GameObject::Find("AdInterstitial"), nullptr) << "gone at once";
}

// Once paid, the video waits to be closed, and whatever closes it pays no more.
TEST_F(AdOverlaysTest, TheRewardedVideoPaysAtFiveSecondsThenWaitsToBeClosed) {
  for (const bool byRunner : {false, true}) {
    SCOPED_TRACE(byRunner ? "closed by the runner's reward step" : "closed by its control");
    Ads::ShowRewarded("Level3");
    // One frame short of 300, which is 5 s; the last 1/60 s still rounds up to "Reward in 1".
    Frames(299);
    EXPECT_EQ(Countdown(), "Reward in 1");
    EXPECT_EQ(events.Take(), Lines{"video opened"});
    Frames(1);
    EXPECT_EQ(Countdown(), "Reward earned");
    EXPECT_EQ(events.Take(), (Lines{"video ended", "rewarded 'Level3'"}));
    Frames(60);
    EXPECT_TRUE(events.Take().empty()) << "it stays up until closed";
    // Reward on a video that has already paid still returns true, but all it has left to do is
    // close it.
    ASSERT_TRUE(byRunner ? ads.Reward() : Close().Click());
    EXPECT_EQ(events.Take(), Lines{"video closed"});
    EXPECT_EQ(GameObject::Find("AdRewardedVideo"), nullptr);
  }
}

TEST_F(AdOverlaysTest, AVideoClosedAtThreeSecondsPaysNothing) {
  Ads::ShowRewarded();
  Frames(180);
  EXPECT_EQ(Countdown(), "Reward in 2");
  ASSERT_TRUE(Close().Click());
  // Runs on to 6 s in all, past the moment when the video would have paid had its timer survived
  // the close.
  Frames(180);
  EXPECT_EQ(events.Take(), (Lines{"video opened", "video closed"}));
  EXPECT_EQ(GameObject::Find("AdRewardedVideo"), nullptr);
}

// The player closes one video a frame before its end and starts the next at once.
TEST_F(AdOverlaysTest, AVideoClosedJustBeforeItsEndLeavesNothingToPayTheNext) {
  Ads::ShowRewarded("first");
  Frames(299);
  ASSERT_TRUE(Close().Click());
  Ads::ShowRewarded("second");
  // This would have been frame 300 of the first video. For the second it is frame 1, with 299/60 s
  // left, which rounds up to 5.
  Frames(1);
  EXPECT_EQ(events.Take(), (Lines{"video opened", "video closed", "video opened"}));
  EXPECT_EQ(Countdown(), "Reward in 5");
}

TEST_F(AdOverlaysTest, AnAdOpenAcrossASceneChangeStaysAndStillFinishes) {
  Ads::InitBanner();
  Ads::ShowRewarded();
  Frames(120);
  engine.scenes().RequestLoad("Game");
  // A requested scene loads during the next frame, not inside RequestLoad.
  Frames(1);
  ASSERT_NE(GameObject::Find("Board"), nullptr) << "the scene beneath has changed";
  EXPECT_NE(GameObject::Find("AdBanner"), nullptr);
  EXPECT_NE(GameObject::Find("AdRewardedVideo"), nullptr);
  // 120 frames before the change, the one that makes it and these 179 add up to 300, so the
  // video's time ran on through the scene change.
  Frames(179);
  EXPECT_EQ(events.Take(), (Lines{"video opened", "video ended", "rewarded ''"}));
  ASSERT_TRUE(Close().Click());
  EXPECT_EQ(events.Take(), Lines{"video closed"});
}

TEST_F(AdOverlaysTest, TheBannerIsAStandardStripAlongTheEdgeUntilHidden) {
  Ads::InitBanner();
  Frames(1);
  // The layout is 1080 by 1920 with y counted from the top, so a strip along the bottom starts at
  // 1920 less its own height. Without options the banner goes to the bottom.
  EXPECT_EQ(RectOf("AdBanner"), (UiRect{0, 1920 - AdOverlays::kBannerHeight, 1080, AdOverlays::kBannerHeight}));
  Ads::InitBanner({.position = AdsSdk::BannerPosition::Top});
  Frames(1);
  EXPECT_EQ(RectOf("AdBanner"), (UiRect{0, 0, 1080, AdOverlays::kBannerHeight})) << "one banner, moved";
  Ads::HideBanner();
  // No frame runs after HideBanner, so the banner has to be gone when the call returns.
  EXPECT_EQ(GameObject::Find("AdBanner"), nullptr);
}

TEST_F(AdOverlaysTest, TheRunnersStepsTakeTheOverlayDown) {
  Ads::LoadInter();
  Ads::ShowInter();
  // Again without a frame in between: the runner's Close and Reward remove the overlay before they
  // return.
  ASSERT_TRUE(ads.Close());
  EXPECT_EQ(GameObject::Find("AdInterstitial"), nullptr);
  Ads::ShowRewarded();
  // Called on a video that has not paid yet, Reward does it all in one step: the end, the reward
  // and the close.
  ASSERT_TRUE(ads.Reward());
  EXPECT_EQ(GameObject::Find("AdRewardedVideo"), nullptr);
  EXPECT_EQ(events.Take(), (Lines{"interstitial opened", "interstitial closed", "video opened", "video ended", "rewarded ''",
                                  "video closed"}));
}

// A front-end that switches its overlays on after the game asked for a banner still shows it.
TEST(AdOverlaysLateTest, OverlaysSwitchedOnLaterShowWhatIsUp) {
  // Does without the fixture because the fixture switches the overlays on before any ad is asked
  // for, and here the order is the other way round.
  Engine engine;
  WiredStandIn(engine);
  Ads::InitBanner();
  Ads::ShowRewarded();
  StandInAds::ShowOverlays(UiStyle{});
  EXPECT_NE(GameObject::Find("AdBanner"), nullptr);
  EXPECT_NE(GameObject::Find("AdRewardedVideo"), nullptr);
}

}  // namespace
}  // namespace tf
