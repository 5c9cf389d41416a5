#include "monetization/MonetizationOperations.h"

#include "monetization/MonetizationEvents.h"
#include "monetization/MonetizationExample.h"
#include "platform/scene/Operations.h"

namespace tf {

void AddMonetizationOperations(Operations& operations) {
  operations.Add("MonetizationExample.CallIntetsitial", &MonetizationExample::CallIntetsitial);
  operations.Add("MonetizationExample.ShowRewardIntetsitial", &MonetizationExample::ShowRewardIntetsitial);
  operations.Add("MonetizationExample.TakeScreenshotAndShare", &MonetizationExample::TakeScreenshotAndShare);
  operations.Add("MonetizationExample.CallBackResult", &MonetizationExample::CallBackResult);
  operations.Add("MonetizationEvents.InitializeAd", &MonetizationEvents::InitializeAd);
  operations.Add("MonetizationEvents.SetConcents", &MonetizationEvents::SetConcents);
  operations.Add("MonetizationEvents.GetCount", &MonetizationEvents::GetCount);
}

}  // namespace tf
