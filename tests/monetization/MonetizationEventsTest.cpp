/*
 * Checks the static monetisation events, and the consent answer and ad count kept in the game's
 * store. A test makes responder components that subscribe while enabled and log each call to one
 * shared list; it fires an event, then takes the list and compares it. The fixture clears the list
 * before each test and owns the folder and the game, which Restart rebuilds on the same folder to
 * show what was persisted.
 */
#include "monetization/MonetizationEvents.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "tests/support/TestGame.h"

namespace tf {
namespace {

using Calls = std::vector<std::string>;
using Action = MonetizationEvents::Action;
// Shared by all responders, so the order of its entries is the order of delivery across them.
Calls g_calls;

// The events are static and outlive any engine, so a subscriber left on one would carry over into
// the next test.
bool HubsEmpty() {
  return MonetizationEvents::OnCallBaller.empty() && MonetizationEvents::CallInterstitial.empty() &&
         MonetizationEvents::CallRewardVideo.empty() && MonetizationEvents::OnRewardReceived.empty() &&
         MonetizationEvents::InitializeAdvertizement.empty();
}

// Runs the action as well as naming it, so building a log line is what makes the caller's action
// count go up.
std::string Describe(const Action& action) {
  if (!action) return "none";
  action();
  return "action";
}

// A responder on every event while enabled; it runs any action it is given, so a test can
// tell that the caller's own action came through.
class Responder : public Component {
 public:
  std::string id;

  void OnEnable() override {
    MonetizationEvents::OnCallBaller.Add(this, &Responder::Banner);
    MonetizationEvents::CallInterstitial.Add(this, &Responder::Interstitial);
    MonetizationEvents::CallRewardVideo.Add(this, &Responder::RewardVideo);
    MonetizationEvents::OnRewardReceived.Add(this, &Responder::Rewarded);
    MonetizationEvents::InitializeAdvertizement.Add(this, &Responder::Initialize);
  }
  void OnDisable() override {
    // Takes off the same object and method pairs that OnEnable added; a pair left behind would
    // stay on the static event after the component is gone.
    MonetizationEvents::OnCallBaller.Remove(this, &Responder::Banner);
    MonetizationEvents::CallInterstitial.Remove(this, &Responder::Interstitial);
    MonetizationEvents::CallRewardVideo.Remove(this, &Responder::RewardVideo);
    MonetizationEvents::OnRewardReceived.Remove(this, &Responder::Rewarded);
    MonetizationEvents::InitializeAdvertizement.Remove(this, &Responder::Initialize);
  }

  void Banner(bool show, Action action) {
    g_calls.push_back(id + " banner " + (show ? "true " : "false ") + Describe(action));
  }
  void Interstitial(std::string name, Action action) {
    g_calls.push_back(id + " interstitial '" + name + "' " + Describe(action));
  }
  void RewardVideo(std::string name, Action action) {
    g_calls.push_back(id + " video '" + name + "' " + Describe(action));
  }
  void Rewarded(std::string name) { g_calls.push_back(id + " rewarded '" + name + "'"); }
  void Initialize() { g_calls.push_back(id + " initialize"); }
};

class MonetizationEventsTest : public ::testing::Test {
 protected:
  MonetizationEventsTest() { g_calls.clear(); }

  // The id is read only when an event fires, so setting it after AddComponent has subscribed the
  // responder is early enough.
  Responder& Make(const std::string& id) {
    Responder& responder = GameObject::Create(id).AddComponent<Responder>();
    responder.id = id;
    return responder;
  }
  // Hands over the log and leaves it empty, so the next comparison sees only the calls made since.
  Calls Take() { return std::exchange(g_calls, {}); }

  // Checks after the engine has torn the responders down (members go in reverse order).
  struct EmptyAtEnd {
    ~EmptyAtEnd() { EXPECT_TRUE(HubsEmpty()) << "a test left a subscriber on the static monetisation hub"; }
  } guard;
  TempFolder folder;
  // Optional so that Restart can destroy it and build another. It takes its path from the folder,
  // which must be declared first and so also outlives it.
  std::optional<TestGame> game{std::in_place, folder.path};

  // A restart of the game: the store file closed, then a new store and engine on it.
  void Restart() {
    game.reset();
    game.emplace(folder.path);
  }
};

TEST_F(MonetizationEventsTest, EachFireMethodPassesItsArgumentsToItsOwnEvent) {
  Make("a");
  int actionRuns = 0;
  const Action action = [&actionRuns] { ++actionRuns; };
  struct Case {
    std::function<void()> fire;
    std::string expected;
  };
  const Case cases[] = {
      {[] { MonetizationEvents::ShowBannerEvent(true); }, "a banner true none"},
      {[&] { MonetizationEvents::ShowBannerEvent(false, action); }, "a banner false action"},
      {[] { MonetizationEvents::ShowInterstitial("Interstitial1"); }, "a interstitial 'Interstitial1' none"},
      {[&] { MonetizationEvents::ShowInterstitial("", action); }, "a interstitial '' action"},
      {[] { MonetizationEvents::ShowReward("Reward"); }, "a video 'Reward' none"},
      {[&] { MonetizationEvents::ShowReward("Reward", action); }, "a video 'Reward' action"},
      {[] { MonetizationEvents::CallRewardReceivedd("Reward"); }, "a rewarded 'Reward'"},
      {[] { MonetizationEvents::InitializeAd(); }, "a initialize"},
  };
  for (const Case& c : cases) {
    c.fire();
    // Comparing the whole list also shows that no other event was fired by the same call.
    EXPECT_EQ(Take(), Calls{c.expected});
  }
  // Three of the cases pass an action, one each for banner, interstitial and video, and Describe
  // runs each once.
  EXPECT_EQ(actionRuns, 3);
}

// Uses no fixture, so no responder is made here. An action belongs to the subscriber to run: with
// none there, it must not run by itself.
TEST(MonetizationEventsWithoutSubscribers, EveryFireIsASilentNoOp) {
  ASSERT_TRUE(HubsEmpty());
  bool ran = false;
  const Action action = [&ran] { ran = true; };
  MonetizationEvents::ShowBannerEvent(true, action);
  MonetizationEvents::ShowInterstitial("Interstitial1");
  MonetizationEvents::ShowReward("Reward", action);
  MonetizationEvents::CallRewardReceivedd("Reward");
  MonetizationEvents::InitializeAd();
  EXPECT_FALSE(ran);
}

TEST_F(MonetizationEventsTest, TheRewardNoticeReachesEverySubscriberInTheOrderTheySubscribed) {
  // b is made before a, so delivery sorted by name would fail here.
  Make("b");
  Responder& a = Make("a");
  MonetizationEvents::CallRewardReceivedd("Reward");
  EXPECT_EQ(Take(), (Calls{"b rewarded 'Reward'", "a rewarded 'Reward'"}));

  // Disabling runs OnDisable, which unsubscribes a at once, with no frame run in between; b keeps
  // its place.
  a.SetEnabled(false);
  MonetizationEvents::CallRewardReceivedd("Reward");
  EXPECT_EQ(Take(), Calls{"b rewarded 'Reward'"});
}

TEST_F(MonetizationEventsTest, OnlyAnExactTrueOrFalseCountsAsAConsentAnswer) {
  struct Case {
    std::optional<std::string> stored;  // nullopt: never written
    bool set;
    bool consent;
  };
  // The match is exact in case and spacing, so "TRUE" and "true " count as no answer. "false" is
  // the row where the two results differ: an answer was given, and it is no.
  const Case cases[] = {
      {std::nullopt, false, false}, {"", false, false},    {"TRUE", false, false}, {"False", false, false},
      {"true ", false, false},      {"false", true, false}, {"true", true, true},
  };
  for (const Case& c : cases) {
    KeyValueStore& store = game->store();
    // Each row starts without the key, whatever the row before it stored.
    store.DeleteKey("Concent");
    if (c.stored) store.SetString("Concent", *c.stored);
    const std::string label = c.stored ? "'" + *c.stored + "'" : "missing";
    EXPECT_EQ(MonetizationEvents::HasConcentSet(), c.set) << label;
    EXPECT_EQ(MonetizationEvents::GetConcents(), c.consent) << label;
  }
}

TEST_F(MonetizationEventsTest, SetConcentsStoresTheAnswerAsTextThatOutlivesARestart) {
  MonetizationEvents::SetConcents(true);
  // Reads the store directly, which pins the stored text itself and not just what GetConcents
  // makes of it.
  EXPECT_EQ(game->store().GetString("Concent"), "true");
  MonetizationEvents::SetConcents(false);
  EXPECT_EQ(game->store().GetString("Concent"), "false");

  Restart();
  // GetConcents is false for a missing key too, so this check is the one that proves the stored
  // "false" survived.
  EXPECT_TRUE(MonetizationEvents::HasConcentSet());
  EXPECT_FALSE(MonetizationEvents::GetConcents());
}

TEST_F(MonetizationEventsTest, GetCountCountsFromOneOnAFreshInstallAndCarriesOnAfterARestart) {
  ASSERT_FALSE(game->store().HasKey("AdsCount"));
  std::vector<int> counts;
  for (int i = 0; i < 5; ++i) counts.push_back(MonetizationEvents::GetCount());
  EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 4, 5}));

  Restart();
  // Each call adds one and stores the result: five calls leave 5, so the first call after the
  // restart gives 6.
  EXPECT_EQ(MonetizationEvents::GetCount(), 6);
  EXPECT_EQ(game->store().GetInt("AdsCount"), 6);
}

}  // namespace
}  // namespace tf
