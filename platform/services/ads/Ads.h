#pragma once
#include <string>
#include <vector>

#include "platform/services/ads/AdsSdk.h"

namespace tf {

// The game's way to the advertising SDK of the running game (Services::ads). Every request
// but HideBanner is recorded as an `ad` outside event named after the call (SCENARIOS.md) and
// then passed to the SDK, so a run's events show what the game asked for, whatever the SDK
// did with it. Main thread only; the game must have an SDK (WireServices gives every run one).
class Ads {
 public:
  static void Init(const std::string& appKey, const std::vector<std::string>& adUnits, bool consent);
  // A banner of the standard size at the bottom of the screen, unless the options say else.
  static void InitBanner(const AdsSdk::BannerOptions& options = {});
  static void HideBanner();
  static void LoadInter();
  static void ShowInter();
  static bool IsRewardedAvailable();
  static void ShowRewarded(const std::string& placement = "");

  // The SDK's events, for subscribers; they last as long as the running game's SDK.
  static AdEvents& Events();
};

}  // namespace tf
