/*
 * Exercises the static sound events with a recording component in place of the sound manager. Each
 * fire reaches the Listener handlers, which append one line of text to g_calls; a test then takes
 * the lines and compares them in order. The during hook lets a test disable, create or destroy
 * listeners while a fire is still walking its list. The event lists are static and shared by the
 * tests, so each test must leave them empty, which the fixture checks last.
 */
#include "sound/SoundEvents.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/base/Ref.h"
#include "platform/scene/GameObject.h"

namespace tf {
namespace {

using Calls = std::vector<std::string>;
// Shared by all listeners so that the order of calls across them can be seen; the fixture clears
// it before each test.
Calls g_calls;

bool HubsEmpty() {
  return SoundEvents::OnPlaySingleShotSound.empty() && SoundEvents::OnPlayLoopSound.empty() &&
         SoundEvents::OnStopLoopSound.empty();
}

// Subscribes while enabled, as the sound manager does. What it does besides recording is set
// per test, to act on the hub in the middle of a fire.
class Listener : public Component {
 public:
  std::string id;
  std::function<void()> during;  // run after recording, inside the fire

  // Each Add here has a Remove in OnDisable with the same object and method. An unmatched one
  // would leave an entry in a list that outlives the engine.
  void OnEnable() override {
    SoundEvents::OnPlaySingleShotSound.Add(this, &Listener::OnSingleShot);
    SoundEvents::OnPlayLoopSound.Add(this, &Listener::OnLoop);
    SoundEvents::OnStopLoopSound.Add(this, &Listener::OnStop);
  }
  void OnDisable() override {
    SoundEvents::OnPlaySingleShotSound.Remove(this, &Listener::OnSingleShot);
    SoundEvents::OnPlayLoopSound.Remove(this, &Listener::OnLoop);
    SoundEvents::OnStopLoopSound.Remove(this, &Listener::OnStop);
  }

  // Records first, then runs the caller's callback at once, then the hook. The line is therefore
  // already stored when the hook changes the subscribers. std::to_string writes six decimals, so a
  // delay of 1.5 is recorded as "1.500000".
  void OnSingleShot(std::string name, float delay, float timeToRun, SoundEvents::Callback callback) {
    g_calls.push_back(id + " '" + name + "' " + std::to_string(delay) + " " + std::to_string(timeToRun) +
                      (callback ? " cb" : " none"));
    if (callback) callback();
    if (during) during();
  }
  void OnLoop(std::string name) { g_calls.push_back(id + " loop '" + name + "'"); }
  void OnStop() { g_calls.push_back(id + " stop"); }
};

class SoundEventsTest : public ::testing::Test {
 protected:
  SoundEventsTest() { g_calls.clear(); }

  Listener& Make(const std::string& id) {
    Listener& listener = GameObject::Create(id).AddComponent<Listener>();
    listener.id = id;
    return listener;
  }
  // Hands over the recorded lines and leaves the list empty, so each check sees only the calls
  // since the previous one.
  Calls Take() { return std::exchange(g_calls, {}); }

  // Declared first, so it checks after the engine has torn every listener down: the static
  // lists outlive the engine and must be left as empty as they were found.
  struct EmptyAtEnd {
    ~EmptyAtEnd() { EXPECT_TRUE(HubsEmpty()) << "a test left a subscriber on the static sound hub"; }
  } guard;
  Engine engine;
};

TEST_F(SoundEventsTest, EachFireFormPassesItsArgumentsToTheMatchingEvent) {
  Make("a");
  int callbackRuns = 0;
  const SoundEvents::Callback cb = [&callbackRuns] { ++callbackRuns; };
  struct Case {
    std::function<void()> fire;
    std::string expected;
  };
  // The three-argument form carries a delay and a callback and leaves the run time at 0. The case
  // with an empty name and negative times shows that values are passed on unchecked.
  const Case cases[] = {
      {[] { SoundEvents::PlaySingleShotSounds("Click"); }, "a 'Click' 0.000000 0.000000 none"},
      {[] { SoundEvents::PlaySingleShotSounds("Click", 0.0f, 0.0f, {}); }, "a 'Click' 0.000000 0.000000 none"},
      {[&] { SoundEvents::PlaySingleShotSounds("Win", 1.5f, cb); }, "a 'Win' 1.500000 0.000000 cb"},
      {[&] { SoundEvents::PlaySingleShotSounds("Win", 0.25f, 3.0f, cb); }, "a 'Win' 0.250000 3.000000 cb"},
      {[] { SoundEvents::PlaySingleShotSounds("", -1.0f, -2.0f, {}); }, "a '' -1.000000 -2.000000 none"},
      {[] { SoundEvents::PlayLoopSounds("BGMUSIC1"); }, "a loop 'BGMUSIC1'"},
      {[] { SoundEvents::StopLoopSounds(); }, "a stop"},
  };
  for (const Case& c : cases) {
    c.fire();
    EXPECT_EQ(Take(), Calls{c.expected});
  }
  // Two cases pass cb, and the listener runs what it receives once per fire, so a count of 2 shows
  // that the original callable arrived.
  EXPECT_EQ(callbackRuns, 2) << "the subscriber gets the caller's own callback";
}

// A plain TEST, not the fixture, because the fixture would create an engine.
TEST(SoundEventsWithoutSubscribers, EveryFireIsASilentNoOpEvenBeforeAnyEngineExists) {
  ASSERT_FALSE(Engine::HasCurrent());
  ASSERT_TRUE(HubsEmpty());
  bool called = false;
  SoundEvents::PlaySingleShotSounds("Click");
  SoundEvents::PlaySingleShotSounds("Win", 1.5f, [&called] { called = true; });
  SoundEvents::PlaySingleShotSounds("Win", 1.5f, 2.0f, [&called] { called = true; });
  SoundEvents::PlayLoopSounds("BGMUSIC1");
  SoundEvents::StopLoopSounds();
  EXPECT_FALSE(called);
}

TEST_F(SoundEventsTest, SubscribersAreCalledInOrderAndChangesDuringAFireOnlyTouchLaterFires) {
  Listener& a = Make("a");
  Listener& b = Make("b");
  Listener& c = Make("c");
  Listener* late = nullptr;
  // The first fire still reaches b and c but not the new listener. The second reaches only b and
  // late, because a and c have left by then.
  a.during = [&] {
    a.SetEnabled(false);  // removes itself
    if (!late) late = &Make("late");
  };
  b.during = [&] { c.SetEnabled(false); };

  SoundEvents::PlaySingleShotSounds("Click");
  EXPECT_EQ(Take(), (Calls{"a 'Click' 0.000000 0.000000 none", "b 'Click' 0.000000 0.000000 none",
                           "c 'Click' 0.000000 0.000000 none"}));
  SoundEvents::PlaySingleShotSounds("Click");
  EXPECT_EQ(Take(), (Calls{"b 'Click' 0.000000 0.000000 none", "late 'Click' 0.000000 0.000000 none"}));
}

TEST_F(SoundEventsTest, RemovalTakesOutTheLastMatchingEntry) {
  Listener& a = Make("a");
  Make("b");
  // OnEnable already added a, so it is now listed twice. Its OnDisable takes out one entry only,
  // so the explicit Remove below is also what leaves the list empty at the end.
  SoundEvents::OnPlayLoopSound.Add(&a, &Listener::OnLoop);  // list: a, b, a
  SoundEvents::PlayLoopSounds("x");
  EXPECT_EQ(Take(), (Calls{"a loop 'x'", "b loop 'x'", "a loop 'x'"}));

  SoundEvents::OnPlayLoopSound.Remove(&a, &Listener::OnLoop);
  SoundEvents::PlayLoopSounds("x");
  EXPECT_EQ(Take(), (Calls{"a loop 'x'", "b loop 'x'"})) << "the later entry of a went, not the first";
}

TEST_F(SoundEventsTest, ASubscriberDestroyedDuringAFireIsNotCalled) {
  Listener& a = Make("a");
  Listener& b = Make("b");
  // The hook runs again in the second fire, when b no longer exists. The Ref reads as empty by
  // then, where a plain pointer would dangle.
  a.during = [victim = Ref<Listener>(&b)] {
    if (victim) GameObject::DestroyImmediate(&victim->gameObject());
  };
  SoundEvents::PlaySingleShotSounds("Win");
  EXPECT_EQ(Take(), Calls{"a 'Win' 0.000000 0.000000 none"}) << "b was still in the list this fire walks";
  engine.RunFrame();  // b's memory goes at the end of the frame
  SoundEvents::PlaySingleShotSounds("Win");
  EXPECT_EQ(Take(), Calls{"a 'Win' 0.000000 0.000000 none"});
}

}  // namespace
}  // namespace tf
