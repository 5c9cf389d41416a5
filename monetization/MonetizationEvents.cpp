#include "monetization/MonetizationEvents.h"

#include <utility>

#include "platform/Engine.h"
#include "platform/data/KeyValueStore.h"

namespace tf {
namespace {
constexpr const char* kConsentKey = "Concent";
constexpr const char* kCountKey = "AdsCount";
}  // namespace

Event<bool, MonetizationEvents::Action> MonetizationEvents::OnCallBaller;
Event<std::string, MonetizationEvents::Action> MonetizationEvents::CallInterstitial;
Event<std::string, MonetizationEvents::Action> MonetizationEvents::CallRewardVideo;
Event<std::string> MonetizationEvents::OnRewardReceived;
Event<> MonetizationEvents::InitializeAdvertizement;

void MonetizationEvents::ShowBannerEvent(bool show, Action action) { OnCallBaller.Fire(show, std::move(action)); }

void MonetizationEvents::ShowInterstitial(std::string CallName, Action action) {
  CallInterstitial.Fire(std::move(CallName), std::move(action));
}

void MonetizationEvents::ShowReward(std::string CallName, Action action) {
  CallRewardVideo.Fire(std::move(CallName), std::move(action));
}

void MonetizationEvents::CallRewardReceivedd(std::string CallName) { OnRewardReceived.Fire(std::move(CallName)); }

void MonetizationEvents::InitializeAd() { InitializeAdvertizement.Fire(); }

void MonetizationEvents::SetConcents(bool value) { Engine::Store().SetString(kConsentKey, value ? "true" : "false"); }

bool MonetizationEvents::GetConcents() { return Engine::Store().GetString(kConsentKey) == "true"; }

bool MonetizationEvents::HasConcentSet() {
  const std::string answer = Engine::Store().GetString(kConsentKey);
  return answer == "true" || answer == "false";
}

int MonetizationEvents::GetCount() {
  KeyValueStore& store = Engine::Store();
  store.SetInt(kCountKey, store.GetInt(kCountKey) + 1);
  return store.GetInt(kCountKey);
}

}  // namespace tf
