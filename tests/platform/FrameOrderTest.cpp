// The frame order, as a table: what happens in which frame, relative to what.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/data/DataPaths.h"
#include "platform/data/Outbox.h"
#include "platform/data/SqliteFile.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/FormPosts.h"
#include "platform/services/MainThreadQueue.h"
#include "platform/services/OutboxSender.h"
#include "platform/services/Services.h"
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

// Posts a form in its first frame and waits for the outcome; notes its last few frames.
class Poster : public Component {
 public:
  void Update() override {
    if (Time::frameCount() == 1) StartCoroutine(Post());
    if (Time::frameCount() >= 21) Note("Update");
  }
  Routine Post() {
    const Pending<FormPostOutcome> sent = FormPosts::Queue("https://forms.example/post", "n=1");
    co_await sent;
    Note("post delivered");
  }
};

// A retry the endpoint asked for (429, Retry-After 5) goes out at step 6 of the first frame at or
// past its time, like a wait, after the queue has drained; its answer reaches a waiting routine
// at step 6 of the next frame.
TEST(FrameOrder, AFormPostRetryGoesOutAtStepSixOfTheFirstFrameAtOrPastItsTime) {
  g_log.clear();
  const std::filesystem::path folder = DataPaths::MakeTempFolder("tf_frame_order_");
  {
    auto file = std::make_shared<SqliteFile>(folder / "store.db", "KeyValueStore");
    Outbox outbox(file);
    file->Open();
    Engine engine(Clock::Fixed(0.25));  // exact in binary, so times compare without rounding
    std::deque<HttpResponse> answers = {
        {.outcome = HttpResponse::Outcome::HttpStatus, .status = 429, .retryAfterSeconds = 5},
        {.outcome = HttpResponse::Outcome::Success, .status = 200}};
    MainThreadQueue& queue = engine.services().mainThread;
    OutboxSender::Send send = [&](HttpRequest) {
      Note("post handed over");
      Pending<HttpResponse> answer;
      queue.Post([answer, response = answers.front()] { answer.Deliver(response); });
      answers.pop_front();
      return answer;
    };
    engine.services().formPosts =
        std::make_unique<OutboxSender>(outbox, send, engine.clock(), engine.services().events, 1);
    engine.scenes().Register("S", [] { GameObject::Create("poster").AddComponent<Poster>(); });
    engine.scenes().RequestLoad("S");
    for (int i = 0; i < 24; ++i) engine.RunFrame();
    engine.services().formPosts.reset();  // before the outbox it sends from
  }
  std::filesystem::remove_all(folder);

  // Queued in frame 1's Update (0.25 s) and answered at its step 6: due at 5.25 s, frame 21. The
  // retry's answer, handed back after that frame's queue drained, arrives in the next one.
  const std::vector<std::string> expected = {"1 post handed over", "21 Update", "21 post handed over", "22 Update",
                                             "22 post delivered", "23 Update", "24 Update"};
  EXPECT_EQ(g_log, expected);
}

}  // namespace
}  // namespace tf
