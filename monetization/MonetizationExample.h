#pragma once
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

namespace tf {

// An example user of the monetisation hub: the banner when enabled, an interstitial and a
// rewarded video on request, and a share of the screen like the menu's.
class MonetizationExample : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  void OnRewardReceived(std::string CallName);
  void CallIntetsitial();
  void ShowRewardIntetsitial();
  Routine TakeScreenshotAndShare();
  void CallBackResult();
};

// Placeholders an editor scene may carry; they hold and do nothing.
class MonetizationInstance : public Component {};
class MonetizationScript : public Component {};

}  // namespace tf
