// The game's way to the advertising SDK: each request is recorded, then handed on as it was made.
#include "platform/services/ads/Ads.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/services/Services.h"
#include "platform/services/WireServices.h"
#include "platform/services/stand-ins/StandInAds.h"

namespace tf {
namespace {

// Drains the recorded requests into `log`.
void Recorded(std::vector<std::string>& log) {
  // TakeAll empties the recorder, so each request enters the list once, at the moment of this
  // call.
  for (const auto& event : Services::Current().events.TakeAll()) log.push_back("recorded " + event.dump());
}

// An SDK that writes down what reached it, after the requests recorded so far, so one list
// shows which came first.
class RecordingSdk : public AdsSdk {
 public:
  // The list is held by reference, so the test and the SDK write to the same one and their order
  // can be compared.
  explicit RecordingSdk(std::vector<std::string>& log) : log_(log) {}

  void Init(const std::string& appKey, const std::vector<std::string>& adUnits, bool consent) override {
    std::string units;
    // The separator is added before every unit except the first, giving "a,b" with no trailing
    // comma.
    for (const std::string& unit : adUnits) units += (units.empty() ? "" : ",") + unit;
    Got("Init " + appKey + " [" + units + "] consent=" + (consent ? "yes" : "no"));
  }
  void LoadBanner(const BannerOptions& options) override {
    Got(std::string("LoadBanner ") + (options.position == BannerPosition::Bottom ? "bottom" : "top"));
  }
  void HideBanner() override { Got("HideBanner"); }
  void LoadInterstitial() override { Got("LoadInterstitial"); }
  void ShowInterstitial() override { Got("ShowInterstitial"); }
  bool IsRewardedVideoAvailable() override {
    Got("IsRewardedVideoAvailable");
    // A fixed true, so the test can tell that the answer travels back through Ads.
    return true;
  }
  void ShowRewardedVideo(const std::string& placement) override { Got("ShowRewardedVideo '" + placement + "'"); }

 private:
  // Draining first is what proves the order. A request recorded before the SDK was called lands
  // above its "sdk" line, while one recorded afterwards would land below it and break the
  // comparison.
  void Got(const std::string& call) {
    Recorded(log_);
    log_.push_back("sdk " + call);
  }

  std::vector<std::string>& log_;
};

TEST(AdsTest, EachRequestIsRecordedByItsCallNameBeforeTheSdkGetsIt) {
  Engine engine;
  WireServices(engine, {.echoLogToStderr = false, .recordEvents = true});
  std::vector<std::string> log;
  // Replacing the SDK has to follow WireServices, which installs one of its own.
  engine.services().ads = std::make_unique<RecordingSdk>(log);

  Ads::Init("1a2b3c4d5", {"rewardedvideo", "interstitial", "banner"}, true);
  // Called without options here and with Top later, so both the default position and a chosen one
  // are seen to reach the SDK. ShowRewarded is likewise called with and without a placement, and
  // the default arrives as an empty string.
  Ads::InitBanner();
  Ads::LoadInter();
  Ads::ShowInter();
  EXPECT_TRUE(Ads::IsRewardedAvailable());
  Ads::ShowRewarded();
  Ads::ShowRewarded("Level3");
  Ads::InitBanner({.position = AdsSdk::BannerPosition::Top});
  Ads::HideBanner();
  // Collects anything recorded after the last SDK call. Without it, a late record of HideBanner
  // would go unnoticed.
  Recorded(log);

  // The recorded events hold the name of the Ads call and no arguments, while the SDK lines show
  // its own method names: InitBanner arrives as LoadBanner.
  const std::vector<std::string> expected = {
      R"(recorded {"kind":"ad","call":"Init"})",
      "sdk Init 1a2b3c4d5 [rewardedvideo,interstitial,banner] consent=yes",
      R"(recorded {"kind":"ad","call":"InitBanner"})",
      "sdk LoadBanner bottom",
      R"(recorded {"kind":"ad","call":"LoadInter"})",
      "sdk LoadInterstitial",
      R"(recorded {"kind":"ad","call":"ShowInter"})",
      "sdk ShowInterstitial",
      R"(recorded {"kind":"ad","call":"IsRewardedAvailable"})",
      "sdk IsRewardedVideoAvailable",
      R"(recorded {"kind":"ad","call":"ShowRewarded"})",
      "sdk ShowRewardedVideo ''",
      R"(recorded {"kind":"ad","call":"ShowRewarded"})",
      "sdk ShowRewardedVideo 'Level3'",
      R"(recorded {"kind":"ad","call":"InitBanner"})",
      "sdk LoadBanner top",
      "sdk HideBanner",  // not one of the calls a run's events list
  };
  EXPECT_EQ(log, expected);
}

TEST(AdsTest, EveryWiredGameHasTheStandIn) {
  Engine engine;
  WireServices(engine, {.echoLogToStderr = false});
  EXPECT_NE(StandInAds::Running(), nullptr);
  // The addresses are compared because it must be the very same object: listeners added through
  // Ads then hear what StandInAds raises.
  EXPECT_EQ(&Ads::Events(), &StandInAds::Running()->events);
}

}  // namespace
}  // namespace tf
