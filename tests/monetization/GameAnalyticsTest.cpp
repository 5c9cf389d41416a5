/*
 * Fires the analytics calls against a live engine with event recording on, then takes the recorded
 * events and compares the names of the analytics ones. Taking them after each case keeps one
 * case's event out of the next.
 */
#include "monetization/GameAnalytics.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/services/Services.h"

namespace tf {
namespace {

std::vector<std::string> SentNames(Engine& engine) {
  std::vector<std::string> names;
  // Events of other kinds are left out, so only analytics names reach the comparison.
  for (const auto& event : engine.services().events.TakeAll())
    if (event.at("kind") == "analytics") names.push_back(event.at("name").get<std::string>());
  return names;
}

TEST(GameAnalytics, EachCallSendsOneEventWithItsNameJoinedWithoutASeparator) {
  Engine engine;
  engine.services().events.SetRecording(true);
  struct Case {
    std::function<void()> send;
    std::string name;
  };
  // An empty argument still sends: LevelUpdate("") gives "Level", and SendEvents("") an event with
  // an empty name.
  const Case cases[] = {
      {[] { GameAnalytics::LevelUpdate("7"); }, "Level7"},
      {[] { GameAnalytics::LevelUpdate("12"); }, "Level12"},
      {[] { GameAnalytics::LevelUpdate(""); }, "Level"},
      {[] { GameAnalytics::MonetizationEvents("x"); }, "Ads Watched:-x"},
      {[] { GameAnalytics::MonetizationEvents(" Reward"); }, "Ads Watched:- Reward"},
      {[] { GameAnalytics::SendEvents("Level 3 done"); }, "Level 3 done"},
      {[] { GameAnalytics::SendEvents(""); }, ""},
  };
  for (const Case& c : cases) {
    c.send();
    EXPECT_EQ(SentNames(engine), std::vector<std::string>{c.name});
  }
}

}  // namespace
}  // namespace tf
