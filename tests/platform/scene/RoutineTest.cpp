// Routines and delayed calls against the frame; also run under AddressSanitizer, where a
// frame resumed or freed at the wrong time shows up as a use after free.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scheduler.h"
#include "platform/time/Time.h"

namespace tf {
namespace {

// Shared by each test in this file, so the fixture empties it before a test reads it.
std::vector<std::string> g_log;
// Prefixes the text with the current frame count, so one string comparison checks both the order
// of events and the frame each fell in, as in "4 inner ends".
void Note(const std::string& what) { g_log.push_back(std::to_string(Time::frameCount()) + " " + what); }

// Lives in a routine's frame: its destructor tells that the frame was freed.
struct FrameGuard {
  // May be null, in which case the destructor reports nothing.
  bool* freed;
  ~FrameGuard() {
    if (freed) *freed = true;
  }
};

class Runner : public Component {
 public:
  // Flags of the test, so they can be read after the component is gone.
  bool* outerFreed = nullptr;
  bool* innerFreed = nullptr;
  int ticks = 0;

  void Update() override { Note("Update"); }

  Routine Nested() {
    Note("outer begins");
    co_await Middle();
    Note("outer ends");
  }
  Routine Middle() {
    // Two waits: started after frame 2, this resumes in frames 3 and 4, and the caller goes on
    // within frame 4.
    co_await Inner(2);
    Note("middle after inner");
    co_await Inner(0);  // finishes without waiting: no frame is lost
    Note("middle after quick inner");
  }
  Routine Inner(int frames) {
    for (int i = 0; i < frames; ++i) co_await NextFrame{};
    Note("inner ends");
  }

  Routine EndOfFrames() {
    co_await EndOfFrame{};
    Note("end of frame");
    co_await EndOfFrame{};  // from step 9 itself: the next frame's
    Note("end of frame again");
  }

  // Both guards stay alive while the inner wait is pending, so the two flags show whether the
  // outer and the nested frame were freed.
  Routine Guarded(float seconds) {
    FrameGuard guard{outerFreed};
    co_await GuardedInner(seconds);
    Note("guarded resumed");
  }
  Routine GuardedInner(float seconds) {
    FrameGuard guard{innerFreed};
    co_await WaitForSeconds{seconds};
    Note("guarded inner resumed");
  }

  Routine Ticker() {
    FrameGuard guard{outerFreed};
    while (true) {
      co_await NextFrame{};
      ++ticks;
    }
  }

  Routine StopsItself() {
    FrameGuard guard{innerFreed};
    co_await NextFrame{};
    Note("stopping");
    // The body is still running here and goes on to its next co_await; only the resumption after
    // that is cut off.
    StopAllCoroutines();
    co_await NextFrame{};
    Note("resumed after stopping itself");
  }

  Routine DestroysItself() {
    FrameGuard guard{innerFreed};
    // From here on the routine reads no member of the component. The guard copied its flag pointer
    // beforehand, so its destructor doesn't need the component either.
    GameObject::DestroyImmediate(&gameObject());
    Note("destroyed itself");
    co_await NextFrame{};
    Note("resumed after destroying itself");
  }

  void Later() { Note("Later"); }
};

class RoutineTest : public ::testing::Test {
 protected:
  RoutineTest() {
    g_log.clear();
    engine.RunFrame();  // frame 1
    // Made between frames, so its first Update falls in frame 2. Clearing the log afterwards lets
    // each test begin at frame count 2 with nothing noted.
    runner = &GameObject::Create("runner").AddComponent<Runner>();
    runner->outerFreed = &outerFreed;
    runner->innerFreed = &innerFreed;
    engine.RunFrame();  // frame 2: Start, first Update
    g_log.clear();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.RunFrame();
  }
  std::vector<std::string> TakeLog() { return std::exchange(g_log, {}); }

  // The flags are declared before the engine and so destroyed after it: a guard freed while the
  // engine is torn down can still write to them.
  bool outerFreed = false;
  bool innerFreed = false;
  Engine engine;
  Runner* runner = nullptr;
};

TEST_F(RoutineTest, NestedRoutinesRunSynchronouslyToTheirFirstWaitAndResumeTheirCaller) {
  // Runs as far as the first wait inside Inner before returning, which is why a line is logged
  // before another frame has run.
  runner->StartCoroutine(runner->Nested());
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"2 outer begins"}));
  Frames(3);
  // Frame 4 carries the whole rest of the chain: Inner(2) ends, Middle resumes, Inner(0) completes
  // without a wait, and Nested ends. Update comes before routines in the same frame.
  const std::vector<std::string> expected = {
      "3 Update", "4 Update", "4 inner ends", "4 middle after inner", "4 inner ends", "4 middle after quick inner",
      "4 outer ends", "5 Update",
  };
  EXPECT_EQ(TakeLog(), expected);
  EXPECT_EQ(engine.scheduler().waitingCount(), 0u);
}

TEST_F(RoutineTest, EndOfFrameComesAfterDrawingAndFromStepNineWaitsForTheNextFrame) {
  engine.SetDrawStep([] { Note("draw"); });
  runner->StartCoroutine(runner->EndOfFrames());
  Frames(2);
  const std::vector<std::string> expected = {
      "3 Update", "3 draw", "3 end of frame", "4 Update", "4 draw", "4 end of frame again",
  };
  EXPECT_EQ(TakeLog(), expected);
}

TEST_F(RoutineTest, ADestroyedComponentFreesItsWaitingFramesAndNeverResumesThem) {
  for (const bool immediate : {false, true}) {
    SCOPED_TRACE(immediate ? "DestroyImmediate" : "Destroy");
    outerFreed = innerFreed = false;
    Runner& r = GameObject::Create("r").AddComponent<Runner>();
    r.outerFreed = &outerFreed;
    r.innerFreed = &innerFreed;
    // The wait starts at t = 2/60 in the first pass and is due about 6 frames later, so after the
    // 2 frames below it is still pending when the object goes.
    r.StartCoroutine(r.Guarded(0.1f));
    const Ref<Runner> ref(&r);
    Frames(2);
    if (immediate) {
      GameObject::DestroyImmediate(&r.gameObject());
      EXPECT_FALSE(ref);
    } else {
      GameObject::Destroy(&r.gameObject());
    }
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(outerFreed);
    EXPECT_TRUE(innerFreed);
    Frames(10);  // well past the wait
    // The fixture's own runner keeps logging Update, so the log is searched for the routine's
    // lines instead of being expected empty.
    for (const std::string& line : TakeLog()) EXPECT_EQ(line.find("guarded"), std::string::npos) << line;
    EXPECT_EQ(engine.scheduler().waitingCount(), 0u) << "dead waits are dropped once due";
  }
}

TEST_F(RoutineTest, ARoutineThatDestroysItsOwnObjectStopsAtItsNextWait) {
  runner->StartCoroutine(runner->DestroysItself());
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"2 destroyed itself"}));
  Frames(3);
  // Empty even of Update lines, since the only Runner went with its object.
  EXPECT_TRUE(TakeLog().empty());
  EXPECT_TRUE(innerFreed);
}

TEST_F(RoutineTest, StopAllCoroutinesCutsOffWaitingRoutinesAndLaterOnesStillRun) {
  runner->StartCoroutine(runner->Ticker());
  Frames(3);
  EXPECT_EQ(runner->ticks, 3);
  runner->StopAllCoroutines();
  Frames(3);
  EXPECT_EQ(runner->ticks, 3);
  EXPECT_FALSE(outerFreed) << "a stopped frame is freed with its component, not before";

  // The first Ticker's frame still exists but is stopped. Two more frames bring ticks from 3 to 5;
  // had the old one resumed too, the count would be 7.
  runner->StartCoroutine(runner->Ticker());
  Frames(2);
  EXPECT_EQ(runner->ticks, 5);
  GameObject::Destroy(&runner->gameObject());
  Frames(1);
  EXPECT_TRUE(outerFreed);
}

TEST_F(RoutineTest, ARoutineThatStopsAllCoroutinesStopsItselfToo) {
  runner->StartCoroutine(runner->StopsItself());
  Frames(4);
  // The routine resumes once, in frame 3, and stops itself there; frames 4 to 6 hold nothing but
  // Update.
  const std::vector<std::string> expected = {"3 Update", "3 stopping", "4 Update", "5 Update", "6 Update"};
  EXPECT_EQ(TakeLog(), expected);
}

TEST_F(RoutineTest, DelayedCallsRunAfterRoutinesAndAreDroppedWithTheirComponent) {
  runner->Invoke("Later", &Runner::Later, 0.05f);  // t = 2/60, due at 5/60
  // Its third wait ends in frame 5, the frame in which the delayed call falls due, so the log
  // shows which of the two runs first.
  runner->StartCoroutine(runner->Inner(3));
  Frames(4);
  const std::vector<std::string> expected = {
      "3 Update", "4 Update", "5 Update", "5 inner ends", "5 Later", "6 Update",
  };
  EXPECT_EQ(TakeLog(), expected);
  EXPECT_EQ(engine.scheduler().pendingInvokeCount(), 0u);

  // Called at t = 6/60, so due at 9/60. The object goes in frame 7, and the 6 frames run well past
  // the due time.
  runner->Invoke("Later", &Runner::Later, 0.05f);
  GameObject::Destroy(&runner->gameObject());
  Frames(6);
  for (const std::string& line : TakeLog()) EXPECT_EQ(line.find("Later"), std::string::npos) << line;
  EXPECT_EQ(engine.scheduler().pendingInvokeCount(), 0u);
}

}  // namespace
}  // namespace tf
