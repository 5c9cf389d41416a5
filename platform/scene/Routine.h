#pragma once
#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace tf {

class Component;

// A timed routine: a C++20 coroutine that a component starts and owns.
//
//   Routine Mover::MoveRoutine(Vector3 to, float delay) {
//     co_await WaitForSeconds{delay};
//     co_await MoveOverSpeed(...);   // nested: starts it and waits until it has finished
//   }
//
// House rules (g++ 12): a routine is a member function or a free function that takes its
// arguments by value; never a lambda coroutine (its captures dangle after the first
// suspension) and never a reference parameter. Nor is a temporary that owns memory (a lambda,
// a braced struct of strings) written inside a co_await expression: g++ 12 may free it twice;
// build it in a variable before the co_await. A routine is created suspended; it runs when
// Component::StartCoroutine starts it, or when another routine awaits it.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    // A nested routine hands control straight back to the routine that awaited it.
    std::coroutine_handle<> await_suspend(Handle self) noexcept {
      auto next = self.promise().continuation;
      return next ? next : std::noop_coroutine();
    }
    void await_resume() noexcept {}
  };

  struct promise_type {
    Component* owner = nullptr;
    unsigned generation = 0;  // the owner's routine generation when it was started
    std::coroutine_handle<> continuation;
    // Watched by the scheduler: a frame that was freed is never resumed.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);

    ~promise_type() { *alive = false; }
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    // Game code raises no errors; an exception escaping a routine is a bug, stop loudly.
    void unhandled_exception() noexcept { std::terminate(); }
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Routine() { Reset(); }

  bool valid() const { return static_cast<bool>(handle_); }
  bool done() const { return !handle_ || handle_.done(); }

  // Awaiting a routine starts it (synchronously, up to its first wait) and resumes the
  // awaiting routine when it ends. The nested routine belongs to the same component.
  bool await_ready() const noexcept { return done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept {
    handle_.promise().owner = parent.promise().owner;
    handle_.promise().generation = parent.promise().generation;
    handle_.promise().continuation = parent;
    return handle_;
  }
  void await_resume() const noexcept {}

 private:
  friend class Component;
  explicit Routine(Handle handle) : handle_(handle) {}
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// Resumes at step 6 of the first later frame whose game time is at least now + seconds.
// A wait of 0 (or less) resumes in the next frame, never within the current one.
struct WaitForSeconds {
  float seconds = 0.0f;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle routine) const;
  void await_resume() const noexcept {}
};

// Resumes at step 6 of the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle routine) const;
  void await_resume() const noexcept {}
};

// Resumes at step 9 of the current frame, after drawing; from step 9 itself, the next frame's.
struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle routine) const;
  void await_resume() const noexcept {}
};

}  // namespace tf
