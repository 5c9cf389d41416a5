/*
 * Registers monetisation methods under text names, so that a scenario can call them by name. The
 * names are separate string literals: renaming a method leaves its scenario name as it was.
 * Nothing is called here; Operations only receives the name and the function pointer.
 */
#include "monetization/MonetizationOperations.h"

#include <utility>

#include "monetization/MonetizationEvents.h"
#include "monetization/MonetizationExample.h"
#include "monetization/MushIka.h"
#include "platform/scene/Operations.h"

namespace tf {

void AddMonetizationOperations(Operations& operations) {
  // The braced list needs one common element type. The pairs decay their literals to const char*,
  // and every method listed is a MushIka member without parameters that returns void, so all the
  // pairs match.
  for (const auto& [name, operation] : {
           std::pair{"MushIka.InitBanner", &MushIka::InitBanner},
           std::pair{"MushIka.LoadInter", &MushIka::LoadInter},
           std::pair{"MushIka.LoadRewardBasedAd", &MushIka::LoadRewardBasedAd},
           std::pair{"MushIka.ShowInter", &MushIka::ShowInter},
           std::pair{"MushIka.ShowRewardBasedAd", &MushIka::ShowRewardBasedAd},
           std::pair{"MushIka.Yju", &MushIka::Yju},
           std::pair{"MushIka.FinSem", &MushIka::FinSem},
           std::pair{"MushIka.RewardedVideoAdOpenedEvent", &MushIka::RewardedVideoAdOpenedEvent},
           std::pair{"MushIka.RewardedVideoAdClosedEvent", &MushIka::RewardedVideoAdClosedEvent},
           std::pair{"MushIka.RewardedVideoAdEndedEvent", &MushIka::RewardedVideoAdEndedEvent},
       }) {
    operations.Add(name, operation);
  }
  // Takes a bool, so its pointer type differs from those in the list above and it needs a call of
  // its own.
  operations.Add("MushIka.RewardedVideoAvailabilityChangedEvent", &MushIka::RewardedVideoAvailabilityChangedEvent);
  operations.Add("MonetizationExample.CallIntetsitial", &MonetizationExample::CallIntetsitial);
  operations.Add("MonetizationExample.ShowRewardIntetsitial", &MonetizationExample::ShowRewardIntetsitial);
  operations.Add("MonetizationExample.TakeScreenshotAndShare", &MonetizationExample::TakeScreenshotAndShare);
  operations.Add("MonetizationExample.CallBackResult", &MonetizationExample::CallBackResult);
  // The hub's methods are static, so these three are plain function pointers and need no component
  // to be called on.
  operations.Add("MonetizationEvents.InitializeAd", &MonetizationEvents::InitializeAd);
  operations.Add("MonetizationEvents.SetConcents", &MonetizationEvents::SetConcents);
  operations.Add("MonetizationEvents.GetCount", &MonetizationEvents::GetCount);
}

}  // namespace tf
