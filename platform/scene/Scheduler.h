#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/scene/Routine.h"

namespace tf {

class Component;

// Keeps the routines that wait and the delayed calls that are due later. Holds no frame:
// every entry knows its owner component and the frame's liveness, so a routine or call whose
// component is gone is dropped, never resumed.
class Scheduler {
 public:
  // The waits of the routines compare game times with this slack so that a wait of 0.5 s
  // begun on frame 10 at 60 fps resumes on frame 40, whatever the rounding of 40/60.
  static constexpr double kTimeSlack = 1e-6;

  void WaitSeconds(Routine::Handle routine, double seconds);
  void WaitEndOfFrame(Routine::Handle routine);
  // Resumes at the first step 6 at which *arrived is true (set by work the main thread queue
  // ran at the start of that step, or earlier), in the order waits began, like the others.
  void WaitUntil(Routine::Handle routine, std::shared_ptr<const bool> arrived);
  void Invoke(Component& owner, std::string name, std::function<void()> call, double seconds);

  // Step 6: routines whose wait is over, in the order they began waiting; then due calls.
  void ResumeDue(double now, unsigned long long frame);
  // Step 9.
  void ResumeEndOfFrame();

  // Tells the scheduler the frame that is running, so waits begun now know their start.
  void BeginFrame(double now, unsigned long long frame) {
    now_ = now;
    frame_ = frame;
  }

  size_t waitingCount() const { return waits_.size() + endOfFrame_.size(); }
  size_t pendingInvokeCount() const { return invokes_.size(); }

  static Scheduler& Current();
  static void SetCurrent(Scheduler* scheduler);

 private:
  struct Wait {
    Routine::Handle routine;
    std::weak_ptr<bool> alive;
    Ref<Component> owner;
    unsigned generation = 0;  // the generation its routine was started in
    double due = 0.0;
    unsigned long long frame = 0;
    std::shared_ptr<const bool> arrived{};  // set: waits for it instead of a time
  };
  struct DelayedCall {
    Ref<Component> owner;
    std::string name;
    std::function<void()> call;
    double due = 0.0;
    unsigned long long frame = 0;
  };
  static Wait MakeWait(Routine::Handle routine, double due, unsigned long long frame);
  static void Resume(const Wait& wait);

  std::vector<Wait> waits_;
  std::vector<Wait> endOfFrame_;
  std::vector<DelayedCall> invokes_;
  double now_ = 0.0;
  unsigned long long frame_ = 0;
};

}  // namespace tf
