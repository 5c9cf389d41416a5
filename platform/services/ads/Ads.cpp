/*
 * Forwards the game's advertising calls to the SDK held by the running game's services. Most calls
 * pass through Request, which notes the call's name as an event before it returns the SDK; hiding
 * the banner and reaching the event list go straight to Sdk and leave no note.
 */
#include "platform/services/ads/Ads.h"

#include <cassert>

#include "platform/services/OutsideEvents.h"
#include "platform/services/Services.h"

namespace tf {
namespace {

AdsSdk& Sdk() {
  AdsSdk* sdk = Services::Current().ads.get();
  assert(sdk && "The game has no advertising SDK: WireServices gives every run one");
  return *sdk;
}

// The request is recorded before the SDK sees it, so its events follow it in a run's list.
AdsSdk& Request(const char* call) {
  OutsideEvents::Note(EventKind::kAd, {{"call", call}});
  return Sdk();
}

}  // namespace

void Ads::Init(const std::string& appKey, const std::vector<std::string>& adUnits, bool consent) {
  Request("Init").Init(appKey, adUnits, consent);
}
void Ads::InitBanner(const AdsSdk::BannerOptions& options) { Request("InitBanner").LoadBanner(options); }
void Ads::HideBanner() { Sdk().HideBanner(); }
void Ads::LoadInter() { Request("LoadInter").LoadInterstitial(); }
void Ads::ShowInter() { Request("ShowInter").ShowInterstitial(); }
// A query, yet it is noted like the requests, so asking repeatedly notes an event each time.
bool Ads::IsRewardedAvailable() { return Request("IsRewardedAvailable").IsRewardedVideoAvailable(); }
void Ads::ShowRewarded(const std::string& placement) { Request("ShowRewarded").ShowRewardedVideo(placement); }
AdEvents& Ads::Events() { return Sdk().events; }

}  // namespace tf
