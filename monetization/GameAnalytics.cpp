/*
 * Composes event names and hands them to Analytics::CustomEvent: LevelUpdate("7") sends "Level7",
 * and SendEvents passes its text on unchanged.
 */
#include "monetization/GameAnalytics.h"

#include "platform/services/Analytics.h"

namespace tf {

void GameAnalytics::LevelUpdate(std::string levelno) { Analytics::CustomEvent("Level" + levelno); }

void GameAnalytics::MonetizationEvents(std::string adsName) { Analytics::CustomEvent("Ads Watched:-" + adsName); }

void GameAnalytics::SendEvents(std::string events) { Analytics::CustomEvent(events); }

}  // namespace tf
