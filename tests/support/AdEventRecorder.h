/*
 * Turns the SDK's callbacks into text a test can compare as one list. Listen builds the recorder
 * and binds a handler to each event; the handlers then append to one shared vector, which Take
 * empties. Events raised before Listen leave no line.
 */
#pragma once
// Every event of the advertising SDK, in order, one short line each.
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/services/ads/AdEvents.h"

namespace tf::testing {

class AdEventRecorder : public Component {
 public:
  // On an object of its own that survives scene loads, subscribed to every event.
  static AdEventRecorder& Listen(AdEvents& events) {
    GameObject& object = GameObject::Create("AdEventRecorder");
    // The subscriptions below are bound to the recorder's address, so a scene change must not
    // destroy it while events can still fire.
    GameObject::DontDestroyOnLoad(&object);
    AdEventRecorder& recorder = object.AddComponent<AdEventRecorder>();
    events.rewardedVideoOpened.Add(&recorder, &AdEventRecorder::VideoOpened);
    events.rewardedVideoClosed.Add(&recorder, &AdEventRecorder::VideoClosed);
    events.rewardedVideoAvailabilityChanged.Add(&recorder, &AdEventRecorder::Availability);
    events.rewardedVideoEnded.Add(&recorder, &AdEventRecorder::VideoEnded);
    events.rewardedVideoRewarded.Add(&recorder, &AdEventRecorder::Rewarded);
    events.interstitialOpened.Add(&recorder, &AdEventRecorder::InterstitialOpened);
    events.interstitialClosed.Add(&recorder, &AdEventRecorder::InterstitialClosed);
    return recorder;
  }

  // Leaves the list empty, so a second call straight after returns nothing and each check sees
  // only newer lines.
  std::vector<std::string> Take() { return std::exchange(seen_, {}); }

 private:
  void VideoOpened() { seen_.push_back("video opened"); }
  void VideoClosed() { seen_.push_back("video closed"); }
  void Availability(bool available) { seen_.push_back(available ? "available" : "unavailable"); }
  void VideoEnded() { seen_.push_back("video ended"); }
  // The quotes keep an empty placement visible, as rewarded ''.
  void Rewarded(std::string placement) { seen_.push_back("rewarded '" + placement + "'"); }
  void InterstitialOpened() { seen_.push_back("interstitial opened"); }
  void InterstitialClosed() { seen_.push_back("interstitial closed"); }

  std::vector<std::string> seen_;
};

}  // namespace tf::testing
