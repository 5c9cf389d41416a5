#pragma once
#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

namespace tf {

// Where threads of the services hand work back to the game: anything posted runs on the main
// thread at the start of frame step 6, in the order it was posted, before routines resume, so
// a routine waiting on that work resumes in the same frame. The only lock is the queue's own,
// held for a push or a swap; the work itself runs outside it.
class MainThreadQueue {
 public:
  // Any thread.
  void Post(std::function<void()> work);
  // Main thread, frame step 6: runs what was posted before this call; work posted while it
  // runs waits for the next frame.
  void Drain();
  // Main thread: work posted and not yet run.
  size_t pendingCount();

 private:
  std::mutex mutex_;
  std::vector<std::function<void()>> pending_;
  std::atomic<bool> posted_{false};  // lets a frame with nothing posted skip the lock
};

}  // namespace tf
