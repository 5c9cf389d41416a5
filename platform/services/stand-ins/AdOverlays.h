#pragma once
#include <functional>

#include "platform/base/Ref.h"
#include "platform/services/ads/AdsSdk.h"
#include "platform/ui/UiKit.h"

namespace tf {

class GameObject;

// How the stand-in's ads look in the window and the terminal: built with the UI kit under the
// overlay root, so they stay up across scene changes, and timed on game time.
//  - The banner: a strip across the screen's edge, kBannerHeight tall.
//  - The interstitial: a full-screen ad whose close control can be used only after
//    kInterstitialCloseDelay seconds, counting them down on its caption until then.
//  - The rewarded video: counts kRewardedVideoLength seconds down, then pays; its close
//    control works from the start, and closed early it pays nothing.
// A shown ad covers the scene but takes no input from it: a press passes through to what lies
// beneath, as the game goes on there. Hiding takes an ad down at once. Main thread; destroying
// this takes down what it shows.
class AdOverlays {
 public:
  // The standard 50 dp banner on a phone 360 dp wide, in reference pixels.
  static constexpr float kBannerHeight = 150.0f;
  static constexpr float kInterstitialCloseDelay = 2.0f;
  static constexpr float kRewardedVideoLength = 5.0f;

  // What a shown ad's own controls and timer do: the video's end pays; its close control and
  // the interstitial's call `close`, which takes the ad down through HideShown.
  struct Calls {
    std::function<void()> pay{};
    std::function<void()> close{};
  };

  explicit AdOverlays(const UiStyle& style) : kit_(style) {}
  ~AdOverlays();
  AdOverlays(const AdOverlays&) = delete;
  AdOverlays& operator=(const AdOverlays&) = delete;

  void ShowBanner(AdsSdk::BannerPosition position);
  void HideBanner();
  // Each replaces whatever ad is shown.
  void ShowInterstitial(Calls calls);
  void ShowRewardedVideo(Calls calls);
  void HideShown();  // the interstitial or the video

 private:
  GameObject& FullScreen(const char* name, Color face);

  UiKit kit_;
  Ref<GameObject> banner_;
  Ref<GameObject> shown_;
};

}  // namespace tf
