#pragma once
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include "platform/services/BackgroundWorker.h"
#include "platform/services/MainThreadQueue.h"
#include "platform/services/Pending.h"
#include "platform/services/Services.h"

namespace tf {

// Work for the running game's background worker whose result comes back to the main thread
// as a Pending. `work` runs on the worker thread: it may touch only what it owns (copies and
// shared pointers; no scene object, no service, no reference to its caller), since it may go
// on after the game has gone. Dropping the task, or the game, never waits: the work finishes
// on its own and its result is simply not wanted.
template <class T>
class BackgroundTask {
 public:
  static BackgroundTask Start(std::function<T()> work) {
    BackgroundTask task;
    task.started_ = true;
    Services& services = Services::Current();
    MainThreadQueue* queue = &services.mainThread;  // outlives the worker, which Services destroys first
    services.worker->Run(
        [handoff = task.handoff_, work = std::move(work)] {
          T value = work();
          {
            std::lock_guard lock(handoff->mutex);
            handoff->value = std::move(value);
          }
          handoff->done.notify_all();
        },
        // Only while the worker stands, and so the queue.
        [handoff = task.handoff_, result = task.result_, queue] { queue->Post([handoff, result] { Hand(*handoff, result); }); });
    return task;
  }

  const Pending<T>& result() const { return result_; }

  // For a frame that cannot go on without the result: waits for the worker to finish and
  // delivers the result at once, before this returns.
  void Finish() {
    if (!started_ || result_.ready()) return;
    std::unique_lock lock(handoff_->mutex);
    handoff_->done.wait(lock, [&] { return handoff_->value.has_value() || handoff_->taken; });
    lock.unlock();
    Hand(*handoff_, result_);
  }

 private:
  struct Handoff {
    std::mutex mutex;
    std::condition_variable done;
    std::optional<T> value;
    bool taken = false;
  };

  // Main thread: the first of Finish and the queued hand-over delivers; the other finds it done.
  static void Hand(Handoff& handoff, const Pending<T>& result) {
    std::optional<T> value;
    {
      std::lock_guard lock(handoff.mutex);
      if (handoff.taken) return;
      handoff.taken = true;
      value = std::move(handoff.value);
    }
    if (value) result.Deliver(std::move(*value));
  }

  std::shared_ptr<Handoff> handoff_ = std::make_shared<Handoff>();
  Pending<T> result_;
  bool started_ = false;  // a default-made task has no work to wait for
};

}  // namespace tf
