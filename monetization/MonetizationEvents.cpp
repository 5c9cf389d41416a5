/*
 * Relays advertising requests and reward notices through static events, and keeps two values in
 * the store. The Show methods, InitializeAd and CallRewardReceivedd only fire their event, so what
 * happens depends on the subscribers. Consent and the counter go straight to Store, with no copy
 * held here.
 */
#include "monetization/MonetizationEvents.h"

#include <utility>

#include "platform/data/KeyValueStore.h"
#include "platform/data/Store.h"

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

void MonetizationEvents::SetConcents(bool value) { Store::SetString(kConsentKey, value ? "true" : "false"); }

// False covers both a refusal and no answer; HasConcentSet tells the two apart.
bool MonetizationEvents::GetConcents() { return Store::GetString(kConsentKey) == "true"; }

bool MonetizationEvents::HasConcentSet() {
  const std::string answer = Store::GetString(kConsentKey);
  return answer == "true" || answer == "false";
}

// Reading also counts: with 4 stored, a call writes 5 and returns 5, so a caller needing the
// number twice must keep the result.
int MonetizationEvents::GetCount() {
  Store::SetInt(kCountKey, Store::GetInt(kCountKey) + 1);
  return Store::GetInt(kCountKey);
}

}  // namespace tf
