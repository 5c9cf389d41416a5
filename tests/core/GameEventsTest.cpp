/*
 * Checks the level-complete event and the four delayed routines of GameEvents, stepping an engine
 * one frame at a time. Subscribers write to a shared call list, which Take hands over and empties
 * between checks. Kind, Make and HasActed let the timing and destruction tests put different
 * routines through the same steps. The routines run as coroutines on a Host component, and the
 * expected frame numbers rest on a clock that moves 1/60 second per frame.
 */
#include "core/GameEvents.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "tests/support/TestGame.h"

namespace tf {
namespace {

using Calls = std::vector<std::string>;
// Global because a free function has no object to record into; the fixture clears it before each
// test.
Calls g_calls;

void FreeSubscriber() { g_calls.push_back("free"); }

// Subscribes while enabled, as the in-game screen does.
class Screen : public Component {
 public:
  std::string id;
  bool leaveOnFire = false;

  void OnEnable() override { GameEvents::OnLevelComplete.Add(this, &Screen::OnLevelComplete); }
  void OnDisable() override { GameEvents::OnLevelComplete.Remove(this, &Screen::OnLevelComplete); }
  // SetEnabled(false) leads to OnDisable, which removes this subscriber while the event is still
  // calling its list. The subscribers after it must still be called.
  void OnLevelComplete() {
    g_calls.push_back(id);
    if (leaveOnFire) SetEnabled(false);
  }
};

class Host : public Component {};

class GameEventsTest : public ::testing::Test {
 protected:
  // The engine member is already built when this body creates the host. One frame is run here, so
  // the frames a test counts begin after it.
  GameEventsTest() {
    g_calls.clear();
    host = &GameObject::Create("host").AddComponent<Host>();
    engine.RunFrame();
  }
  Calls Take() { return std::exchange(g_calls, {}); }

  // Checks after the engine has torn every screen down (members go in reverse order).
  struct EmptyAtEnd {
    ~EmptyAtEnd() { EXPECT_TRUE(GameEvents::OnLevelComplete.empty()) << "a test left a level-complete subscriber"; }
  } guard;
  // Must stay declared after guard; otherwise the check for an empty event would run while screens
  // are still subscribed.
  Engine engine;
  Host* host = nullptr;
};

TEST_F(GameEventsTest, LevelCompleteCallsSubscribersInOrderAndNothingWithoutThem) {
  GameEvents::LevelComplete();
  EXPECT_EQ(Take(), Calls{});

  Screen& first = GameObject::Create("first").AddComponent<Screen>();
  first.id = "first";
  first.leaveOnFire = true;
  // Added between the two screens. They subscribe within AddComponent, as no frame runs here, so
  // the expected calls show the order of subscription.
  GameEvents::OnLevelComplete.Add(&FreeSubscriber);
  Screen& last = GameObject::Create("last").AddComponent<Screen>();
  last.id = "last";

  GameEvents::LevelComplete();
  EXPECT_EQ(Take(), (Calls{"first", "free", "last"}));
  GameEvents::LevelComplete();
  EXPECT_EQ(Take(), (Calls{"free", "last"})) << "first left during the previous fire";
  // No component's OnDisable removes a free function, so without this line the guard would report
  // it.
  GameEvents::OnLevelComplete.Remove(&FreeSubscriber);
}

// Which routine, and how to tell that it has acted on `target`.
enum class Kind { Deactivate, Activate, SetPosition, Execute };
const char* Name(Kind kind) {
  switch (kind) {
    case Kind::Deactivate: return "DeactivateObject";
    case Kind::Activate: return "ActivateObject";
    case Kind::SetPosition: return "SetPosition";
    case Kind::Execute: return "waitThenExecute";
  }
  return "?";
}

constexpr Vector3 kTo{1.0f, 2.0f, 3.0f};

// The arguments are temporaries that are gone once this returns; the routine keeps copies.
Routine Make(Kind kind, GameObject* target, float delay, bool* executed) {
  switch (kind) {
    case Kind::Deactivate: return GameEvents::DeactivateObject(target, delay);
    case Kind::Activate: return GameEvents::ActivateObject(target, delay);
    case Kind::SetPosition: return GameEvents::SetPosition(target, kTo, delay);
    // The lambda copies the pointer, not the flag, so the caller's bool must outlive the wait. The
    // other kinds ignore it and may be given nullptr.
    case Kind::Execute: return GameEvents::waitThenExecute(delay, [executed] { *executed = true; });
  }
  return {};
}

// Judges by the target's present state, so the target must start in the opposite one: inactive for
// Activate, active for Deactivate, away from kTo for SetPosition.
bool HasActed(Kind kind, const GameObject& target, bool executed) {
  switch (kind) {
    case Kind::Deactivate: return !target.activeSelf();
    case Kind::Activate: return target.activeSelf();
    case Kind::SetPosition: return target.transform().localPosition() == kTo;
    case Kind::Execute: return executed;
  }
  return false;
}

constexpr Kind kKinds[] = {Kind::Deactivate, Kind::Activate, Kind::SetPosition, Kind::Execute};

TEST_F(GameEventsTest, EachRoutineActsOnceItsDelayHasPassedOnTheFixedClock) {
  struct Case {
    float delay;
    int frames;  // the frame, counted from the start, in which the routine acts
  };
  // At 60 frames a second 0.1 s is 6 frames and 2 s is 120. A zero or negative delay still waits
  // for the first frame instead of acting inside StartCoroutine.
  const Case cases[] = {{0.0f, 1}, {-1.0f, 1}, {1.0f / 60.0f, 1}, {0.1f, 6}, {0.5f, 30}, {2.0f, 120}};
  for (Kind kind : kKinds) {
    for (const Case& c : cases) {
      GameObject& target = GameObject::Create("target");
      if (kind == Kind::Activate) target.SetActive(false);
      bool executed = false;
      host->StartCoroutine(Make(kind, &target, c.delay, &executed));
      EXPECT_FALSE(HasActed(kind, target, executed)) << Name(kind) << " acted before any wait";
      int acted = 0;
      // The limit of 200 lies above the longest wait of 120 frames. If the routine does not act,
      // acted stays 0 and matches no case.
      for (int frame = 1; frame <= 200 && !acted; ++frame) {
        engine.RunFrame();
        if (HasActed(kind, target, executed)) acted = frame;
      }
      EXPECT_EQ(acted, c.frames) << Name(kind) << " with delay " << c.delay;
      GameObject::Destroy(&target);
      engine.RunFrame();
    }
  }
}

TEST_F(GameEventsTest, SetPositionSetsThePositionRelativeToAParentThatMovedDuringTheWait) {
  GameObject& parent = GameObject::Create("parent");
  parent.transform().SetPosition({10.0f, 5.0f, 0.0f});
  GameObject& child = GameObject::Create("child", &parent);
  host->StartCoroutine(GameEvents::SetPosition(&child, kTo, 0.1f));
  // The parent moves and turns after the routine has started, so a world position worked out at
  // the start would now be wrong.
  parent.transform().SetPosition({-4.0f, 0.0f, 8.0f});
  parent.transform().SetRotation(EulerDegrees(0.0f, 90.0f, 0.0f));

  for (int i = 0; i < 6; ++i) engine.RunFrame();
  EXPECT_EQ(Where(child.transform().localPosition()), Where(kTo));
  const Vector3 expectedWorld = parent.transform().position() + parent.transform().rotation() * kTo;
  EXPECT_EQ(Where(child.transform().position()), Where(expectedWorld));
  // Makes sure local and world positions really differ here; if they were equal, the test could
  // not tell which one was set.
  EXPECT_NE(Where(child.transform().position()), Where(kTo));
}

TEST_F(GameEventsTest, AnObjectDestroyedDuringTheWaitIsLeftAlone) {
  for (Kind kind : {Kind::Deactivate, Kind::Activate, Kind::SetPosition}) {
    GameObject& target = GameObject::Create("target");
    host->StartCoroutine(Make(kind, &target, 0.1f, nullptr));
    // One frame puts the routine in the middle of its six-frame wait before the target goes.
    engine.RunFrame();
    GameObject::Destroy(&target);
    for (int i = 0; i < 10; ++i) engine.RunFrame();  // the wait ends with the object's memory gone
    EXPECT_TRUE(host->IsAlive()) << Name(kind);
  }
}

TEST_F(GameEventsTest, ARoutineEndsWithTheComponentThatRunsIt) {
  // The routine's own target as its host: both go together, the frame is freed, not resumed.
  GameObject& target = GameObject::Create("target");
  Host& own = target.AddComponent<Host>();
  own.StartCoroutine(GameEvents::DeactivateObject(&target, 0.1f));

  bool executed = false;
  GameObject& other = GameObject::Create("other");
  other.AddComponent<Host>().StartCoroutine(GameEvents::waitThenExecute(0.1f, [&executed] { executed = true; }));
  host->StartCoroutine(GameEvents::waitThenExecute(0.1f, {}));  // an empty call is skipped

  engine.RunFrame();
  GameObject::Destroy(&target);
  GameObject::Destroy(&other);
  // Ten more frames go well past the 0.1 s delay, so a routine that had outlived its component
  // would have set the flag by now.
  for (int i = 0; i < 10; ++i) engine.RunFrame();
  EXPECT_FALSE(executed);
}

}  // namespace
}  // namespace tf
