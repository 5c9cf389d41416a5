/*
 * Uses the monetisation hub from a component: enabling it subscribes to the reward notice and asks
 * for the banner, and the request methods fire hub events under fixed names. Sharing runs as a
 * routine that saves a picture, then opens the share sheet with it.
 */
#include "monetization/MonetizationExample.h"


#include "monetization/MonetizationEvents.h"
#include "platform/services/Debug.h"
#include "platform/services/SharePicture.h"
#include "platform/services/ShareSheet.h"

namespace tf {

void MonetizationExample::OnEnable() {
  MonetizationEvents::OnRewardReceived.Add(this, &MonetizationExample::OnRewardReceived);
  MonetizationEvents::ShowBannerEvent(true);
}

void MonetizationExample::OnDisable() {
  // Must name the same object and method as the Add in OnEnable, since the hub's static list
  // outlives this component.
  MonetizationEvents::OnRewardReceived.Remove(this, &MonetizationExample::OnRewardReceived);
}

void MonetizationExample::OnRewardReceived(std::string) {}

void MonetizationExample::CallIntetsitial() { MonetizationEvents::ShowInterstitial("Inters"); }

void MonetizationExample::ShowRewardIntetsitial() { MonetizationEvents::ShowReward("Reward"); }

void MonetizationExample::CallBackResult() { Debug::Log("Shared"); }

Routine MonetizationExample::TakeScreenshotAndShare() {
  // Waits until the frame has been drawn, so the picture is taken from a finished frame.
  co_await EndOfFrame{};
  const std::optional<std::filesystem::path> file = SaveSharePicture();
  if (!file) co_return;
  // The callback may run after this component is gone; it holds a Ref and checks it instead of
  // capturing a bare this.
  Ref<MonetizationExample> self(this);
  ShareSheet()
      .AddFile(file->string())
      .SetSubject("Subject goes here")
      .SetText("Hello world!")
      .SetCallback([self](const std::string&, const std::string&) {
        if (MonetizationExample* example = self.get()) example->CallBackResult();
      })
      .Share();
}

}  // namespace tf
