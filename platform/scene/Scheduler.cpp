/*
 * Parks suspended routines and delayed calls, then continues them when their time, flag or frame
 * end comes. The co_await types at the bottom put their routine on the list of the current
 * scheduler; ResumeDue and ResumeEndOfFrame later go through those lists. Both take a list out
 * before running foreign code, since that code may begin new waits. BeginFrame must have run
 * first, because due times are counted from its time and frame.
 */
#include "platform/scene/Scheduler.h"

#include <cassert>

#include "platform/scene/Component.h"

namespace tf {
namespace {
Scheduler* g_current = nullptr;

bool IsDue(double due, unsigned long long since, double now, unsigned long long frame) {
  // The frame test keeps a wait of 0 s begun on frame 10 from ending in frame 10 itself; it is
  // over on frame 11.
  return frame > since && now + Scheduler::kTimeSlack >= due;
}
}  // namespace

Scheduler& Scheduler::Current() {
  assert(g_current && "No engine is running: create a tf::Engine before starting routines");
  return *g_current;
}

void Scheduler::SetCurrent(Scheduler* scheduler) { g_current = scheduler; }

Scheduler::Wait Scheduler::MakeWait(Routine::Handle routine, double due, unsigned long long frame) {
  auto& promise = routine.promise();
  assert(promise.owner && "A routine waits only when started with Component::StartCoroutine");
  return {routine, promise.alive, Ref<Component>(promise.owner), promise.generation, due, frame};
}

void Scheduler::WaitSeconds(Routine::Handle routine, double seconds) {
  waits_.push_back(MakeWait(routine, now_ + seconds, frame_));
}

void Scheduler::WaitEndOfFrame(Routine::Handle routine) { endOfFrame_.push_back(MakeWait(routine, 0.0, frame_)); }

void Scheduler::WaitUntil(Routine::Handle routine, std::shared_ptr<const bool> arrived) {
  // The due time of 0 is not looked at: once arrived is set, ResumeDue tests the flag alone.
  Wait wait = MakeWait(routine, 0.0, frame_);
  wait.arrived = std::move(arrived);
  waits_.push_back(std::move(wait));
}

void Scheduler::Invoke(Component& owner, std::string name, std::function<void()> call, double seconds) {
  invokes_.push_back({Ref<Component>(&owner), std::move(name), std::move(call), now_ + seconds, frame_});
}

void Scheduler::Resume(const Wait& wait) {
  // These tests come before the handle is touched, because the routine's frame may be gone by now.
  auto alive = wait.alive.lock();
  if (!alive || !*alive || !wait.owner) return;
  Component* owner = wait.owner.get();
  if (owner->routineGeneration_ != wait.generation) return;  // stopped by StopAllCoroutines
  wait.routine.resume();
  // The routine may have destroyed its own component, so the reference is tested again.
  if (wait.owner) owner->ReleaseFinishedRoutines();
}

void Scheduler::ResumeDue(double now, unsigned long long frame) {
  std::vector<Wait> current;
  current.swap(waits_);
  std::vector<Wait> later;
  for (const Wait& wait : current) {
    if (wait.arrived ? *wait.arrived : IsDue(wait.due, wait.frame, now, frame)) {
      Resume(wait);
    } else {
      later.push_back(wait);
    }
  }
  // Waits begun while resuming go after the ones that were already waiting.
  later.insert(later.end(), waits_.begin(), waits_.end());
  waits_.swap(later);

  std::vector<DelayedCall> calls;
  calls.swap(invokes_);
  std::vector<DelayedCall> keep;
  for (DelayedCall& call : calls) {
    if (!call.owner) continue;
    if (IsDue(call.due, call.frame, now, frame)) {
      call.call();
    } else {
      keep.push_back(std::move(call));
    }
  }
  // Delayed calls made by the calls above landed in invokes_ and go behind the older ones.
  for (DelayedCall& call : invokes_) keep.push_back(std::move(call));
  invokes_.swap(keep);
}

void Scheduler::ResumeEndOfFrame() {
  std::vector<Wait> current;
  // A routine that waits for the end of frame again joins the emptied list, so it resumes at the
  // next call, not in this loop.
  current.swap(endOfFrame_);
  for (const Wait& wait : current) Resume(wait);
}

void WaitForSeconds::await_suspend(Routine::Handle routine) const {
  Scheduler::Current().WaitSeconds(routine, seconds);
}

void NextFrame::await_suspend(Routine::Handle routine) const { Scheduler::Current().WaitSeconds(routine, 0.0); }

void EndOfFrame::await_suspend(Routine::Handle routine) const { Scheduler::Current().WaitEndOfFrame(routine); }

}  // namespace tf
