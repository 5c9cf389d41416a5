#pragma once
#include <string>

#include "platform/scene/Component.h"

namespace tf {

// The only component that talks to the advertising SDK, on the object "ShMaha", which survives
// scene changes (one per run). When it first runs it initialises the SDK with the build's
// application key and ad units and the player's consent, subscribes its handlers, asks for the
// banner, checks the rewarded video and loads an interstitial. The reward programme calls it
// directly; it calls back into the programme (RewardProgramme) on the object "Player".
class MushIka : public Component {
 public:
  int a = 0;  // 1 once FinSem has started the configuration fetch

  void Start() override;
  void OnDestroy() override;

  void InitBanner();
  void LoadInter();
  void LoadRewardBasedAd();
  void ShowInter();
  void ShowRewardBasedAd();
  void Yju();
  void FinSem();

  // SDK event handlers.
  void RewardedVideoAdOpenedEvent();
  void RewardedVideoAdClosedEvent();
  void RewardedVideoAvailabilityChangedEvent(bool available);
  void RewardedVideoAdEndedEvent();
  void RewardedVideoAdRewardedEvent(std::string placement);

  static constexpr float kAvailabilityDelay = 2.0f;  // seconds from a rewarded close to Yju
};

}  // namespace tf
