#pragma once
#include <string>

#include "platform/base/Event.h"

namespace tf {

// What the advertising SDK tells the game, always on the main thread. Subscribers are called
// in the order they subscribed; one whose object was destroyed is skipped (Event).
//
// A rewarded video that is watched to the end reports ended, rewarded, closed, in that order;
// one closed early reports closed only, so rewarded is the one event that pays.
struct AdEvents {
  Event<> rewardedVideoOpened;
  Event<> rewardedVideoClosed;
  Event<bool> rewardedVideoAvailabilityChanged;  // whether a video can be shown now
  Event<> rewardedVideoEnded;
  Event<std::string> rewardedVideoRewarded;  // the placement shown; empty for the default one
  Event<> interstitialOpened;
  Event<> interstitialClosed;
};

}  // namespace tf
