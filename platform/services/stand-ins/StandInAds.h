#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/services/ads/AdsSdk.h"

namespace tf {

class AdOverlays;
struct UiStyle;

// Our own advertising SDK, which WireServices gives every run. After Init every load is done at
// once: a banner shows as soon as it is asked for, an interstitial is ready after its
// LoadInterstitial, and rewarded videos are available from Init on (the availability-changed
// event says so, during Init). It keeps what is shown, one ad at a time: a show while another
// is up is ignored. Showing fires the ad's opened event; Reward or Close finishes it. A shown
// ad blocks nothing: the game goes on beneath it. Every event fires during the call that
// causes it, after the stand-in's own state has changed.
//
// Headless there is nothing to see: no scene object is made. A front-end that calls
// ShowOverlays draws the banner, the interstitial and the video under the overlay root, and
// their own controls and timers finish them (AdOverlays).
class StandInAds : public AdsSdk {
 public:
  enum class Shown { Nothing, Interstitial, RewardedVideo };

  StandInAds();
  ~StandInAds() override;

  void Init(const std::string& appKey, const std::vector<std::string>& adUnits, bool consent) override;
  void LoadBanner(const BannerOptions& options) override;
  void HideBanner() override;
  void LoadInterstitial() override;
  void ShowInterstitial() override;
  bool IsRewardedVideoAvailable() override { return initialised_; }
  void ShowRewardedVideo(const std::string& placement) override;

  // Completes the shown rewarded video: ended, rewarded (unless its overlay already paid),
  // closed. False, and nothing happens, when no rewarded video is shown.
  bool Reward();
  // Closes what is shown without a reward (its closed event). False when nothing is shown.
  bool Close();

  Shown shown() const { return shown_; }
  bool bannerShown() const { return bannerShown_; }

  // The running game's SDK when it is this stand-in, else null.
  static StandInAds* Running();
  // From now on the running game's stand-in draws its ads as overlays in `style` (the window
  // and the terminal), beginning with what is up already. Nothing when the game's SDK is
  // another one.
  static void ShowOverlays(const UiStyle& style);

 private:
  void Open(Shown what, const std::string& placement);
  void Pay();
  void Finish();
  void Draw();

  bool initialised_ = false;
  bool bannerShown_ = false;
  BannerPosition bannerPosition_ = BannerPosition::Bottom;
  bool interstitialLoaded_ = false;
  Shown shown_ = Shown::Nothing;
  std::string placement_;
  bool paid_ = false;  // the shown video has paid: it pays once
  std::unique_ptr<AdOverlays> overlays_;
};

}  // namespace tf
