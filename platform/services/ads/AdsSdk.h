#pragma once
#include <string>
#include <vector>

#include "platform/services/ads/AdEvents.h"

namespace tf {

// The advertising mediation SDK as the game sees it: the interface a real SDK's binding
// implements; until there is one, every run gets our stand-in (StandInAds). Game code goes
// through the Ads facade, which records each request, never through this directly.
//
// Main thread only. Nothing loads or shows before Init. An implementation fires its events
// on the main thread, during the call that causes them or in a later frame (a real SDK waits
// on its network), so a subscriber that wants every event subscribes before Init. What is
// loaded and what is shown is the SDK's own state; showing what has not loaded does nothing.
class AdsSdk {
 public:
  enum class BannerSize { Standard };  // the phone banner every network serves, 320 × 50 dp
  enum class BannerPosition { Bottom, Top };
  struct BannerOptions {
    BannerSize size = BannerSize::Standard;
    BannerPosition position = BannerPosition::Bottom;
  };

  virtual ~AdsSdk() = default;

  // `adUnits`: the SDK's identifiers of the kinds of ad the game uses. `consent`: the player
  // agreed to ads picked for them.
  virtual void Init(const std::string& appKey, const std::vector<std::string>& adUnits, bool consent) = 0;
  // Loads a banner and shows it as soon as it has loaded; it stays up until HideBanner.
  virtual void LoadBanner(const BannerOptions& options) = 0;
  virtual void HideBanner() = 0;
  virtual void LoadInterstitial() = 0;
  // Shows the loaded interstitial (interstitialOpened, then interstitialClosed when the player
  // closes it); it is used up, so the next needs its own load.
  virtual void ShowInterstitial() = 0;
  virtual bool IsRewardedVideoAvailable() = 0;
  // `placement`: one of the SDK's placement names, empty for its default one; it comes back
  // with rewardedVideoRewarded.
  virtual void ShowRewardedVideo(const std::string& placement) = 0;

  AdEvents events;
};

}  // namespace tf
