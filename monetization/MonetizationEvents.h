#pragma once
#include <functional>
#include <string>

#include "platform/base/Event.h"

namespace tf {

// The static hub between the screens and whatever shows advertisements: requests go out
// (banner, interstitial, rewarded video, initialisation), the reward notice comes back.
// It also keeps the player's consent answer and the interstitial counter in the store.
//
// Each fire calls every subscriber synchronously, in the order they subscribed, with the same
// arguments; with no subscriber it does nothing. The lists are static, outlast engines and
// scenes, and are never cleared by the hub: a subscriber removes itself (typically in
// OnDisable); a destroyed one is skipped. Main thread only.
class MonetizationEvents {
 public:
  using Action = std::function<void()>;  // passed through untouched; every caller passes none
  using OnShowBanner = void(bool show, Action action);
  using OnShowInterstitial = void(std::string CallName, Action action);
  using OnShowRewardVideo = void(std::string CallName, Action action);
  using OnRewardVideoEnd = void(std::string CallName);
  using OnInitializeAds = void();

  static Event<bool, Action> OnCallBaller;                // show (true) or hide the banner
  static Event<std::string, Action> CallInterstitial;     // CallName: the place that asks
  static Event<std::string, Action> CallRewardVideo;
  static Event<std::string> OnRewardReceived;             // a video paid out to CallName
  static Event<> InitializeAdvertizement;

  static void ShowBannerEvent(bool show, Action action = {});
  static void ShowInterstitial(std::string CallName, Action action = {});
  static void ShowReward(std::string CallName, Action action = {});
  static void CallRewardReceivedd(std::string CallName);
  static void InitializeAd();

  // The consent answer is the text "true" or "false" under "Concent"; any other text (or none)
  // means the player has not answered. These and GetCount need a running engine with a store.
  static void SetConcents(bool value);
  static bool GetConcents();     // the stored answer is exactly "true"
  static bool HasConcentSet();   // exactly "true" or "false"; case matters
  // Advances "AdsCount" (0 when missing) and returns the stored value: 1 on a fresh install.
  // Never reset, so it counts on across runs and across every place that asks.
  static int GetCount();
};

}  // namespace tf
