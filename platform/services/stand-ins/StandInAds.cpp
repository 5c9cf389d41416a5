#include "platform/services/stand-ins/StandInAds.h"

#include "platform/services/Services.h"
#include "platform/services/stand-ins/AdOverlays.h"

namespace tf {

StandInAds::StandInAds() = default;
StandInAds::~StandInAds() = default;

void StandInAds::Init(const std::string& appKey, const std::vector<std::string>& adUnits, bool consent) {
  // Any key, units and answer will do: the stand-in serves only its own ads.
  (void)appKey;
  (void)adUnits;
  (void)consent;
  if (initialised_) return;
  initialised_ = true;
  events.rewardedVideoAvailabilityChanged.Fire(true);
}

void StandInAds::LoadBanner(const BannerOptions& options) {
  if (!initialised_) return;
  bannerShown_ = true;
  bannerPosition_ = options.position;
  if (overlays_) overlays_->ShowBanner(bannerPosition_);
}

void StandInAds::HideBanner() {
  bannerShown_ = false;
  if (overlays_) overlays_->HideBanner();
}

void StandInAds::LoadInterstitial() {
  if (initialised_) interstitialLoaded_ = true;
}

void StandInAds::ShowInterstitial() {
  if (!interstitialLoaded_ || shown_ != Shown::Nothing) return;
  interstitialLoaded_ = false;
  Open(Shown::Interstitial, "");
  events.interstitialOpened.Fire();
}

void StandInAds::ShowRewardedVideo(const std::string& placement) {
  if (!initialised_ || shown_ != Shown::Nothing) return;
  Open(Shown::RewardedVideo, placement);
  events.rewardedVideoOpened.Fire();
}

// The state changes before any event fires, so a subscriber that asks again (or shows the next
// ad from its closed handler) sees the ad as it now is.
void StandInAds::Open(Shown what, const std::string& placement) {
  shown_ = what;
  placement_ = placement;
  paid_ = false;
  Draw();
}

void StandInAds::Pay() {
  if (shown_ != Shown::RewardedVideo || paid_) return;
  paid_ = true;
  events.rewardedVideoEnded.Fire();
  events.rewardedVideoRewarded.Fire(placement_);
}

bool StandInAds::Reward() {
  if (shown_ != Shown::RewardedVideo) return false;
  Pay();
  Finish();
  return true;
}

bool StandInAds::Close() {
  if (shown_ == Shown::Nothing) return false;
  Finish();
  return true;
}

void StandInAds::Finish() {
  const Shown closing = shown_;
  shown_ = Shown::Nothing;
  if (overlays_) overlays_->HideShown();
  if (closing == Shown::Interstitial) events.interstitialClosed.Fire();
  if (closing == Shown::RewardedVideo) events.rewardedVideoClosed.Fire();
}

// Puts up the overlay of what is shown; the overlay's controls and timer call back here.
void StandInAds::Draw() {
  if (!overlays_) return;
  if (shown_ == Shown::Interstitial) overlays_->ShowInterstitial({.close = [this] { Close(); }});
  if (shown_ == Shown::RewardedVideo) overlays_->ShowRewardedVideo({.pay = [this] { Pay(); }, .close = [this] { Close(); }});
}

StandInAds* StandInAds::Running() { return dynamic_cast<StandInAds*>(Services::Current().ads.get()); }

void StandInAds::ShowOverlays(const UiStyle& style) {
  StandInAds* ads = Running();
  if (!ads || ads->overlays_) return;
  ads->overlays_ = std::make_unique<AdOverlays>(style);
  if (ads->bannerShown_) ads->overlays_->ShowBanner(ads->bannerPosition_);
  ads->Draw();
}

}  // namespace tf
