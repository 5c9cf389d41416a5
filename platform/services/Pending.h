#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Scheduler.h"

namespace tf {

// A result that arrives later, on the main thread: the end of background work, an answer from
// a server. Copies share one result. Main thread only; the services deliver it from their
// MainThreadQueue work at the start of frame step 6.
//
//   const BackgroundTask<Clips> reading = BackgroundTask<Clips>::Start(ReadMusic);
//   Clips clips = co_await reading.result();
//
// (Make the task before the co_await: g++ 12 frees the captures of a lambda written inside a
// co_await expression twice.)
//
// A routine that awaits it resumes at step 6 of the frame in which it arrives (routines resume
// right after the queue drains), or goes straight on when it has arrived already.
template <class T>
class Pending {
 public:
  Pending() : state_(std::make_shared<State>()) {}

  bool ready() const { return state_->value.has_value(); }
  // Only once ready().
  const T& value() const { return *state_->value; }

  // The result arrives: callbacks whose owner is still alive run now, in the order they were
  // added. A second delivery is ignored.
  void Deliver(T value) const {
    if (ready()) return;
    state_->value = std::move(value);
    *state_->arrived = true;
    std::vector<Callback> callbacks = std::exchange(state_->callbacks, {});
    for (Callback& callback : callbacks)
      if (!callback.bound || callback.owner) callback.then(*state_->value);
  }

  // Runs `then` with the result when it arrives (now, if it has), unless `owner` is gone by then.
  void Then(Component* owner, std::function<void(const T&)> then) const {
    if (ready()) {
      then(*state_->value);
      return;
    }
    state_->callbacks.push_back({Ref<Component>(owner), std::move(then), true});
  }
  // For services, which watch their own lifetime: `then` always runs.
  void Then(std::function<void(const T&)> then) const {
    if (ready()) {
      then(*state_->value);
      return;
    }
    state_->callbacks.push_back({Ref<Component>(), std::move(then), false});
  }

  bool await_ready() const noexcept { return ready(); }
  void await_suspend(Routine::Handle routine) const { Scheduler::Current().WaitUntil(routine, state_->arrived); }
  T await_resume() const { return *state_->value; }

 private:
  struct Callback {
    Ref<Component> owner;
    std::function<void(const T&)> then;
    bool bound = true;  // dropped once `owner` is gone
  };
  struct State {
    std::optional<T> value;
    std::shared_ptr<bool> arrived = std::make_shared<bool>(false);
    std::vector<Callback> callbacks;
  };
  std::shared_ptr<State> state_;
};

}  // namespace tf
