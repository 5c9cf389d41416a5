// The frame order, as a table: what happens in which frame, relative to what.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Clock.h"
#include "platform/time/Time.h"

namespace tf {
namespace {

std::vector<std::string> g_log;
void Note(const std::string& what) { g_log.push_back(std::to_string(Time::frameCount()) + " " + what); }

class Probe : public Component {
 public:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override {
    Note("Start");
    StartCoroutine(Main());
    Invoke("Later", &Probe::Later, 0.0f);
  }
  void Update() override { Note("Update"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void Later() { Note("invoke Later"); }

  Routine Main() {
    Note("routine begins");
    co_await EndOfFrame{};
    Note("end of frame");
    co_await WaitForSeconds{0.0f};
    Note("wait 0 over");
    co_await NextFrame{};
    Note("next frame");
    co_await Child();
    Note("nested routine done");
    GameObject::Destroy(&gameObject());
    Note("destroy requested");
  }
  Routine Child() {
    Note("child begins");
    co_await WaitForSeconds{2.0f / 60.0f};
    Note("child ends");
  }
};

class Loader : public Component {
 public:
  void Update() override {
    if (Time::frameCount() == 2) {
      Note("load requested");
      SceneManager::LoadScene("Second");
    }
  }
};

class Second : public Component {
 public:
  void Awake() override { Note("Second Awake"); }
};

TEST(FrameOrder, HooksWaitsCallsAndDestroysHappenInTheirSteps) {
  g_log.clear();
  Engine engine;
  engine.scenes().Register("First", [] { GameObject::Create("probe").AddComponent<Probe>(); });
  engine.scenes().RequestLoad("First");
  for (int i = 0; i < 7; ++i) engine.RunFrame();

  const std::vector<std::string> expected = {
      "1 Awake",          "1 OnEnable",    "1 Start",       "1 routine begins",
      "1 Update",         "1 end of frame",  // step 9 comes after step 5 of the same frame
      "2 Update",         "2 wait 0 over", "2 invoke Later",  // routines before delayed calls
      "3 Update",         "3 next frame",  "3 child begins",
      "4 Update",
      "5 Update",         "5 child ends",  "5 nested routine done", "5 destroy requested",
      "5 OnDisable",      "5 OnDestroy",   // step 10, the same frame
  };
  EXPECT_EQ(g_log, expected);
}

TEST(FrameOrder, ALoadRequestedInAFrameHappensAtTheStartOfTheNext) {
  g_log.clear();
  Engine engine;
  engine.scenes().Register("First", [] { GameObject::Create("loader").AddComponent<Loader>(); });
  engine.scenes().Register("Second", [] { GameObject::Create("second").AddComponent<Second>(); });
  engine.scenes().RequestLoad("First");
  for (int i = 0; i < 4; ++i) engine.RunFrame();
  const std::vector<std::string> expected = {"2 load requested", "3 Second Awake"};
  EXPECT_EQ(g_log, expected);
  EXPECT_EQ(SceneManager::GetActiveSceneName(), "Second");
  EXPECT_EQ(GameObject::Find("loader"), nullptr);
}

// A wait of s seconds begun at time t resumes in the first later frame at or after t + s,
// at any frame rate.
class Waiter : public Component {
 public:
  float seconds = 0.0f;
  unsigned long long resumedAt = 0;
  void Start() override { StartCoroutine(Wait(seconds)); }
  Routine Wait(float s) {
    co_await WaitForSeconds{s};
    resumedAt = Time::frameCount();
  }
};

TEST(FrameOrder, WaitForSecondsResumesInTheFirstFrameAtOrPastItsTime) {
  struct Case {
    double fps;
    float seconds;
    unsigned long long frame;  // started in frame 1
  };
  const Case cases[] = {{60, 0.0f, 2}, {60, 0.5f, 31}, {60, 2.0f, 121}, {30, 0.5f, 16}, {60, 0.01f, 2}, {50, 0.03f, 3}};
  for (const Case& c : cases) {
    Engine engine(Clock::Fixed(1.0 / c.fps));
    Waiter* waiter = nullptr;
    engine.scenes().Register("S", [&] {
      waiter = &GameObject::Create("w").AddComponent<Waiter>();
      waiter->seconds = c.seconds;
    });
    engine.scenes().RequestLoad("S");
    for (int i = 0; i < 200 && (waiter == nullptr || waiter->resumedAt == 0); ++i) engine.RunFrame();
    EXPECT_EQ(waiter->resumedAt, c.frame) << c.fps << " fps, " << c.seconds << " s";
  }
}

}  // namespace
}  // namespace tf
