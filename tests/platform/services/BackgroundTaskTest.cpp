// Work handed to the background worker and back: when a waiting routine resumes, what a gone
// owner misses, and that a frame waits only when it asks to.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/services/BackgroundTask.h"
#include "platform/services/Services.h"
#include "platform/services/WireServices.h"
#include "platform/time/Clock.h"

namespace tf {
namespace {

// A component that notes, per frame, its Update and where its routine got to.
class Waiter : public Component {
 public:
  std::vector<std::string>* trace = nullptr;
  std::shared_ptr<const std::atomic<bool>> gate;  // the work waits until it opens; the work owns it too

  void Update() override { trace->push_back("update " + std::to_string(frame())); }
  Routine AwaitWork() {
    // g++ 12 frees the lambda's captures twice when it is written inside the co_await
    // expression: start the task first.
    const BackgroundTask<int> task = BackgroundTask<int>::Start([gate = gate] {
      while (!*gate) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      return 42;
    });
    const int value = co_await task.result();
    trace->push_back("resumed " + std::to_string(frame()) + " with " + std::to_string(value));
  }

 private:
  static unsigned long long frame();
};

unsigned long long Waiter::frame() { return Engine::Current().clock().frameCount(); }

class BackgroundTaskTest : public ::testing::Test {
 protected:
  BackgroundTaskTest() { WireServices(engine, {.echoLogToStderr = false}); }
  ~BackgroundTaskTest() override { Open(); }  // a gate left shut would hold the worker's thread

  Waiter& MakeWaiter() {
    Waiter& waiter = GameObject::Create("Waiter").AddComponent<Waiter>();
    waiter.trace = &trace;
    waiter.gate = gate;
    return waiter;
  }
  void Open() { *gate = true; }
  // Until the worker has handed its result to the main thread queue.
  void AwaitHandOver() {
    while (engine.services().mainThread.pendingCount() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  // Before the engine, so they outlive the components that look at them.
  std::shared_ptr<std::atomic<bool>> gate = std::make_shared<std::atomic<bool>>(false);
  std::vector<std::string> trace;
  Engine engine;
};

TEST_F(BackgroundTaskTest, AWaitingRoutineResumesAtStepSixOfTheFrameThatReceivesTheResult) {
  Waiter& waiter = MakeWaiter();
  engine.RunFrame();
  waiter.StartCoroutine(waiter.AwaitWork());
  for (int i = 0; i < 3; ++i) engine.RunFrame();
  EXPECT_EQ(trace.back(), "update 4") << "nothing arrives while the work is held";

  Open();
  AwaitHandOver();
  engine.RunFrame();
  ASSERT_GE(trace.size(), 2u);
  EXPECT_EQ(trace[trace.size() - 2], "update 5");
  EXPECT_EQ(trace.back(), "resumed 5 with 42") << "after Update, in the frame whose queue held it";
}

TEST_F(BackgroundTaskTest, AnOwnerGoneBeforeTheResultMissesItAndTheFrameNeverWaits) {
  Waiter& waiter = MakeWaiter();
  engine.RunFrame();
  auto task = BackgroundTask<int>::Start([gate = gate] {
    while (!*gate) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return 7;
  });
  int called = 0;
  task.result().Then(&waiter, [&called](const int&) { ++called; });
  waiter.StartCoroutine(waiter.AwaitWork());
  GameObject::Destroy(&waiter.gameObject());
  engine.RunFrame();  // the work still runs: a frame that waited on it would never end here

  Open();
  AwaitHandOver();
  for (int i = 0; i < 3; ++i) engine.RunFrame();
  EXPECT_EQ(called, 0);
  for (const std::string& line : trace) EXPECT_EQ(line.find("resumed"), std::string::npos) << line;
  EXPECT_TRUE(task.result().ready()) << "the result itself still arrives";
}

TEST_F(BackgroundTaskTest, FinishWaitsForTheWorkAndDeliversBeforeItReturns) {
  Waiter& waiter = MakeWaiter();
  auto task = BackgroundTask<std::string>::Start([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    return std::string("music");
  });
  std::string got;
  task.result().Then(&waiter, [&got](const std::string& value) { got = value; });
  task.Finish();
  EXPECT_EQ(got, "music");
  engine.RunFrame();  // the queued hand-over finds it delivered and does nothing more
  EXPECT_EQ(got, "music");
}

TEST_F(BackgroundTaskTest, ADefaultTaskHasNothingToFinish) {
  BackgroundTask<int> none;
  none.Finish();
  EXPECT_FALSE(none.result().ready());
}

}  // namespace
}  // namespace tf
