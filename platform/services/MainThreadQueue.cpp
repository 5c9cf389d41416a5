/*
 * Threads append work under a lock, and the main thread takes the whole batch and runs it.
 */
#include "platform/services/MainThreadQueue.h"

#include <utility>

namespace tf {

void MainThreadQueue::Post(std::function<void()> work) {
  std::lock_guard lock(mutex_);
  pending_.push_back(std::move(work));
  posted_.store(true, std::memory_order_release);
}

void MainThreadQueue::Drain() {
  if (!posted_.load(std::memory_order_acquire)) return;
  std::vector<std::function<void()>> ready;
  {
    std::lock_guard lock(mutex_);
    ready.swap(pending_);
    // Cleared under the same lock as the swap, so a concurrent Post cannot have its flag wiped
    // while its work stays behind.
    posted_.store(false, std::memory_order_relaxed);
  }
  for (auto& work : ready) work();
}

size_t MainThreadQueue::pendingCount() {
  std::lock_guard lock(mutex_);
  return pending_.size();
}

}  // namespace tf
