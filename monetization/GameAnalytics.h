#pragma once
#include <string>

namespace tf {

// Named custom events for the analytics service, without parameters; the service's result is
// ignored and sending never fails towards the game. Needs a running engine.
class GameAnalytics {
 public:
  static void LevelUpdate(std::string levelno);         // "Level" + levelno, no separator
  static void MonetizationEvents(std::string adsName);  // "Ads Watched:-" + adsName
  static void SendEvents(std::string events);           // the name as given
};

}  // namespace tf
