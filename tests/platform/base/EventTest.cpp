/*
 * Checks in what order an event calls its subscribers and what happens when the list changes or a
 * subscriber dies while it fires. Handlers append a line to one shared log, which the fixture's
 * Fire clears, fills by firing and returns, so a test can compare the whole list of calls.
 * Listeners on game objects subscribe next to plain functions, and some of their handlers alter
 * the hub from inside a fire. The last test keeps an event and a list of its own.
 */
#include "platform/base/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/scene/GameObject.h"

namespace tf {
namespace {

// Global because the free handlers have no object to keep it in.
std::vector<std::string> g_calls;

class Listener : public Component {
 public:
  std::string id;
  Event<int>* hub = nullptr;
  // Null until a test sets it, which must happen before a handler that works on the other listener
  // runs.
  Listener* other = nullptr;

  void OnValue(int value) { g_calls.push_back(id + " " + std::to_string(value)); }
  void OnOther(int value) { g_calls.push_back(id + " other " + std::to_string(value)); }
  void SubscribeOther(int value) {
    OnValue(value);
    hub->Add(other, &Listener::OnValue);
  }
  void UnsubscribeOther(int value) {
    OnValue(value);
    hub->Remove(other, &Listener::OnValue);
  }
  void DestroyOther(int value) {
    OnValue(value);
    GameObject::DestroyImmediate(&other->gameObject());
  }
};

void FreeHandler(int value) { g_calls.push_back("free " + std::to_string(value)); }
void OtherFreeHandler(int value) { g_calls.push_back("other free " + std::to_string(value)); }

class EventTest : public ::testing::Test {
 protected:
  // Members are built before this body runs, so the engine is up when the objects are created.
  EventTest() {
    g_calls.clear();
    for (const char* id : {"a", "b", "c"}) {
      Listener& listener = GameObject::Create(id).AddComponent<Listener>();
      listener.id = id;
      listener.hub = &hub;
      listeners.push_back(&listener);
    }
    a = listeners[0];
    b = listeners[1];
    c = listeners[2];
  }
  std::vector<std::string> Fire(int value) {
    g_calls.clear();
    hub.Fire(value);
    return g_calls;
  }

  Engine engine;
  Event<int> hub;
  std::vector<Listener*> listeners;
  Listener* a = nullptr;
  Listener* b = nullptr;
  Listener* c = nullptr;
};

using Calls = std::vector<std::string>;

TEST_F(EventTest, SubscribersAreCalledInTheOrderTheySubscribed) {
  hub.Add(b, &Listener::OnValue);
  hub.Add(&FreeHandler);
  hub.Add(a, &Listener::OnOther);
  hub.Add(a, &Listener::OnValue);
  EXPECT_EQ(Fire(7), (Calls{"b 7", "free 7", "a other 7", "a 7"}));
  EXPECT_EQ(hub.size(), 4u);
}

TEST_F(EventTest, RemoveTakesOutOnlyTheLastEntryOfThatHandlerOnThatObject) {
  hub.Add(a, &Listener::OnValue);
  hub.Add(b, &Listener::OnValue);
  hub.Add(a, &Listener::OnOther);
  hub.Add(a, &Listener::OnValue);
  hub.Add(&FreeHandler);
  hub.Add(&FreeHandler);
  // a's handler sits first and fourth; the fourth goes, so "a 1" still leads. Taking the first
  // would put it after "a other 1".
  hub.Remove(a, &Listener::OnValue);
  hub.Remove(&FreeHandler);
  EXPECT_EQ(Fire(1), (Calls{"a 1", "b 1", "a other 1", "free 1"}));

  // Neither another object's entry nor another handler's counts as a match.
  hub.Remove(c, &Listener::OnValue);
  hub.Remove(b, &Listener::OnOther);
  hub.Remove(&OtherFreeHandler);
  EXPECT_EQ(Fire(2), (Calls{"a 2", "b 2", "a other 2", "free 2"}));

  hub.Remove(a, &Listener::OnValue);
  hub.Remove(a, &Listener::OnValue);  // nothing left to remove
  EXPECT_EQ(Fire(3), (Calls{"b 3", "a other 3", "free 3"}));
}

TEST_F(EventTest, ChangesDuringAFireApplyFromTheNextFire) {
  a->other = c;
  hub.Add(a, &Listener::SubscribeOther);
  EXPECT_EQ(Fire(1), (Calls{"a 1"}));
  // c, added during fire 1, is called now. This fire adds it a second time, which would show in a
  // third.
  EXPECT_EQ(Fire(2), (Calls{"a 2", "c 2"}));

  hub.Clear();
  a->other = c;
  hub.Add(a, &Listener::UnsubscribeOther);
  hub.Add(c, &Listener::OnValue);
  EXPECT_EQ(Fire(3), (Calls{"a 3", "c 3"})) << "c was in the list when the fire began";
  EXPECT_EQ(Fire(4), (Calls{"a 4"}));
}

TEST_F(EventTest, DestroyedSubscribersAreSkippedEvenWhenDestroyedMidFire) {
  hub.Add(a, &Listener::OnValue);
  hub.Add(b, &Listener::OnValue);
  hub.Add(c, &Listener::OnValue);
  GameObject::DestroyImmediate(&b->gameObject());
  EXPECT_EQ(Fire(1), (Calls{"a 1", "c 1"}));
  engine.RunFrame();  // b's memory is freed now
  // The entry must be skipped without touching b, whose memory is gone.
  EXPECT_EQ(Fire(2), (Calls{"a 2", "c 2"}));

  hub.Clear();
  a->other = c;
  hub.Add(a, &Listener::DestroyOther);
  hub.Add(c, &Listener::OnValue);
  // Unlike an unsubscribed c, which is still called in the fire under way, a destroyed one is
  // passed over at once.
  EXPECT_EQ(Fire(3), (Calls{"a 3"}));
}

TEST_F(EventTest, FiringWithNoSubscribersDoesNothing) {
  EXPECT_TRUE(hub.empty());
  EXPECT_TRUE(Fire(1).empty());
  hub.Add(a, &Listener::OnValue);
  hub.Remove(a, &Listener::OnValue);
  EXPECT_TRUE(hub.empty());
  EXPECT_TRUE(Fire(2).empty());
  hub.Add(&FreeHandler);
  hub.Clear();
  EXPECT_TRUE(Fire(3).empty());
  hub.Remove(&FreeHandler);  // on an empty list
  EXPECT_TRUE(hub.empty());
}

TEST(EventArguments, ReachEverySubscriberUnchanged) {
  Event<const std::string&, int> hub;
  // Static, since handlers passed as plain function pointers cannot capture; cleared because a
  // repeated run in one process would find the old entries.
  static std::vector<std::string> seen;
  seen.clear();
  hub.Add(+[](const std::string& text, int n) { seen.push_back(text + std::to_string(n)); });
  hub.Add(+[](const std::string& text, int n) { seen.push_back(std::to_string(n) + text); });
  hub.Fire("gem", 3);
  EXPECT_EQ(seen, (std::vector<std::string>{"gem3", "3gem"}));
}

}  // namespace
}  // namespace tf
