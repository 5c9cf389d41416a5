// Our advertising SDK as the headless runner drives it: what a show opens, what Reward and
// Close report and in which order, and that a run without overlays sees no scene object.
#include "platform/services/stand-ins/StandInAds.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/scene/World.h"
#include "platform/services/Services.h"
#include "platform/services/WireServices.h"
#include "platform/services/ads/Ads.h"
#include "tests/support/AdEventRecorder.h"

namespace tf {
namespace {

using testing::AdEventRecorder;
using Shown = StandInAds::Shown;
using Lines = std::vector<std::string>;

// Neither switches overlays on nor calls Init, so the tests start headless and can look at the
// state before Init as well.
StandInAds& WiredStandIn(Engine& engine) {
  WireServices(engine, {.echoLogToStderr = false});
  return *StandInAds::Running();
}

class StandInAdsTest : public ::testing::Test {
 protected:

  // Can be called more than once in a test. It loads an interstitial again in case an earlier show
  // used it up, and drops the events this raises so that a test sees only its own.
  void Ready() {
    Ads::Init("1a2b3c4d5", {"rewardedvideo", "interstitial", "banner"}, true);
    Ads::LoadInter();
    events.Take();
  }

  Engine engine;
  StandInAds& ads = WiredStandIn(engine);
  AdEventRecorder& events = AdEventRecorder::Listen(ads.events);
};

TEST_F(StandInAdsTest, RewardAndCloseFinishWhatIsShownInTheSdksOrder) {
  enum class Finish { Reward, Close };
  struct Case {
    const char* name;
    std::function<void()> show;
    Finish finish;
    // What Reward or Close is expected to return: whether there was something for it to finish.
    bool finished;
    Lines events;
    Shown after;
  };
  // Reward on an interstitial returns false and leaves it up, so it is no substitute for Close.
  // With nothing shown both return false and raise no event.
  const Case cases[] = {
      {"video paid", [] { Ads::ShowRewarded("Level3"); }, Finish::Reward, true,
       {"video opened", "video ended", "rewarded 'Level3'", "video closed"}, Shown::Nothing},
      {"video closed early", [] { Ads::ShowRewarded(); }, Finish::Close, true, {"video opened", "video closed"},
       Shown::Nothing},
      {"interstitial closed", [] { Ads::ShowInter(); }, Finish::Close, true,
       {"interstitial opened", "interstitial closed"}, Shown::Nothing},
      {"an interstitial pays nothing", [] { Ads::ShowInter(); }, Finish::Reward, false, {"interstitial opened"},
       Shown::Interstitial},
      {"reward with nothing shown", [] {}, Finish::Reward, false, {}, Shown::Nothing},
      {"close with nothing shown", [] {}, Finish::Close, false, {}, Shown::Nothing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Needed in every round, since the interstitial loaded for one row is gone after its show.
    Ready();
    c.show();
    const bool finished = c.finish == Finish::Reward ? ads.Reward() : ads.Close();
    EXPECT_EQ(finished, c.finished);
    EXPECT_EQ(events.Take(), c.events);
    EXPECT_EQ(ads.shown(), c.after);
    // Takes down the interstitial that the "pays nothing" row leaves up; otherwise the next row's
    // show would be ignored. The event this raises is dropped by the next Ready.
    ads.Close();
  }
}

TEST_F(StandInAdsTest, OneAdAtATimeAndAnInterstitialOnlyOnceLoaded) {
  // Before Init neither kind of ad opens, even though a load was asked for first.
  Ads::ShowRewarded();
  Ads::LoadInter();
  Ads::ShowInter();
  EXPECT_EQ(ads.shown(), Shown::Nothing) << "nothing shows before Init";
  Ready();
  Ads::ShowInter();
  Ads::ShowRewarded();
  EXPECT_EQ(ads.shown(), Shown::Interstitial) << "a show while an ad is up is ignored";
  ads.Close();
  // Nothing was loaded since the last show, so this one has no ad to open. The load that follows
  // makes the same call work again.
  Ads::ShowInter();
  EXPECT_EQ(ads.shown(), Shown::Nothing) << "the interstitial was used up";
  Ads::LoadInter();
  Ads::ShowInter();
  EXPECT_EQ(ads.shown(), Shown::Interstitial);
  // The three shows that were ignored after Init, or before it, leave no trace here: no video
  // appears, and the interstitial opens twice.
  EXPECT_EQ(events.Take(), (Lines{"interstitial opened", "interstitial closed", "interstitial opened"}));
}

TEST_F(StandInAdsTest, VideosBecomeAvailableOnceAtInit) {
  EXPECT_FALSE(Ads::IsRewardedAvailable());
  Ads::Init("1a2b3c4d5", {}, false);
  // The event tells of a change, so it comes with the first Init and not with the second, which
  // finds videos available already.
  EXPECT_EQ(events.Take(), Lines{"available"});
  EXPECT_TRUE(Ads::IsRewardedAvailable());
  Ads::Init("1a2b3c4d5", {}, false);
  EXPECT_TRUE(events.Take().empty()) << "availability did not change";
  Ads::ShowRewarded();
  EXPECT_TRUE(Ads::IsRewardedAvailable()) << "the stand-in always has another video";
}

// The adapter shows the next ad from a closed handler; by then the stand-in must be free.
class ShowsAgainOnClose : public Component {
 public:
  void OnClosed() { Ads::ShowRewarded("again"); }
};

TEST_F(StandInAdsTest, AClosedHandlerMayShowTheNextAd) {
  Ready();
  ShowsAgainOnClose& next = GameObject::Create("Next").AddComponent<ShowsAgainOnClose>();
  // Added after the recorder, which therefore notes "video closed" before this handler opens the
  // next video.
  ads.events.rewardedVideoClosed.Add(&next, &ShowsAgainOnClose::OnClosed);
  Ads::ShowRewarded();
  ASSERT_TRUE(ads.Reward());
  EXPECT_EQ(ads.shown(), Shown::RewardedVideo);
  EXPECT_EQ(events.Take(), (Lines{"video opened", "video ended", "rewarded ''", "video closed", "video opened"}));
}

TEST_F(StandInAdsTest, HeadlessAShownAdMakesNoSceneObject) {
  Ready();
  engine.RunFrame();
  // Counted after a frame has run, so that objects the wiring itself may create are part of the
  // baseline.
  const size_t roots = engine.world().Roots().size();
  Ads::InitBanner();
  // A banner does not count as the one ad that may be up, so both are shown together.
  Ads::ShowRewarded();
  engine.RunFrame();
  EXPECT_EQ(engine.world().Roots().size(), roots);
  EXPECT_EQ(GameObject::Find("Overlays"), nullptr);
  EXPECT_TRUE(ads.bannerShown());
  EXPECT_EQ(ads.shown(), Shown::RewardedVideo) << "it stays up until Reward or Close";
}

}  // namespace
}  // namespace tf
