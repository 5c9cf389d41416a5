/*
 * Connects the advertising SDK facade to the game. Start initialises Ads, subscribes the handlers
 * and then makes the first requests; OnDestroy takes the handlers off again. A paid video leads to
 * OpSun on the reward programme, and a closed one to a delayed availability check. The programme
 * is looked up afresh at each use, because this object outlives the scene that holds it.
 */
#include "monetization/MushIka.h"

#include "monetization/AdSettings.h"
#include "monetization/MonetizationEvents.h"
#include "monetization/RewardProgramme.h"
#include "platform/scene/GameObject.h"
#include "platform/services/ads/Ads.h"

namespace tf {
namespace {

// The reward programme on the player cube, when the game scene is loaded.
RewardProgramme* Programme() {
  GameObject* player = GameObject::Find("Player");
  return player ? player->GetComponent<RewardProgramme>() : nullptr;
}

}  // namespace

void MushIka::Start() {
  GameObject::DontDestroyOnLoad(&gameObject());
  const AdSettings settings = AdSettings::Current();
  // Consent is also passed as false when the player has not answered yet.
  Ads::Init(settings.appKey, settings.units, MonetizationEvents::GetConcents());
  AdEvents& events = Ads::Events();
  events.rewardedVideoOpened.Add(this, &MushIka::RewardedVideoAdOpenedEvent);
  events.rewardedVideoClosed.Add(this, &MushIka::RewardedVideoAdClosedEvent);
  events.rewardedVideoAvailabilityChanged.Add(this, &MushIka::RewardedVideoAvailabilityChangedEvent);
  events.rewardedVideoEnded.Add(this, &MushIka::RewardedVideoAdEndedEvent);
  events.rewardedVideoRewarded.Add(this, &MushIka::RewardedVideoAdRewardedEvent);
  // The first requests come after Init and the subscriptions, so that the handlers are in place
  // for events they cause.
  InitBanner();
  LoadRewardBasedAd();
  LoadInter();
}

// Mirrors the Add calls in Start; a handler added there needs its Remove here.
void MushIka::OnDestroy() {
  AdEvents& events = Ads::Events();
  events.rewardedVideoOpened.Remove(this, &MushIka::RewardedVideoAdOpenedEvent);
  events.rewardedVideoClosed.Remove(this, &MushIka::RewardedVideoAdClosedEvent);
  events.rewardedVideoAvailabilityChanged.Remove(this, &MushIka::RewardedVideoAvailabilityChangedEvent);
  events.rewardedVideoEnded.Remove(this, &MushIka::RewardedVideoAdEndedEvent);
  events.rewardedVideoRewarded.Remove(this, &MushIka::RewardedVideoAdRewardedEvent);
}

void MushIka::InitBanner() { Ads::InitBanner(); }
void MushIka::LoadInter() { Ads::LoadInter(); }
// Only queries availability and drops the answer; no load is requested by name.
void MushIka::LoadRewardBasedAd() { (void)Ads::IsRewardedAvailable(); }

void MushIka::ShowInter() {
  Ads::ShowInter();
  // Asks for the next interstitial straight after showing one.
  LoadInter();
}

void MushIka::ShowRewardBasedAd() { Ads::ShowRewarded(); }
void MushIka::Yju() { LoadRewardBasedAd(); }

void MushIka::FinSem() {
  if (a != 0) return;
  RewardProgramme* programme = Programme();
  if (programme == nullptr) return;  // tried again at the next game-scene start
  programme->SEmen();
  // Set only once the programme has been reached, so a call made without one leaves a at 0 and a
  // later call can still succeed.
  a = 1;
}

void MushIka::RewardedVideoAdOpenedEvent() {}
void MushIka::RewardedVideoAdClosedEvent() { Invoke("Yju", &MushIka::Yju, kAvailabilityDelay); }
void MushIka::RewardedVideoAvailabilityChangedEvent(bool) {}
void MushIka::RewardedVideoAdEndedEvent() {}

// The placement is ignored: each paid video leads to the same OpSun call.
void MushIka::RewardedVideoAdRewardedEvent(std::string) {
  if (RewardProgramme* programme = Programme()) programme->OpSun();
}

}  // namespace tf
