#include "platform/services/MainThreadQueue.h"

#include <utility>

namespace tf {

void MainThreadQueue::Post(std::function<void()> work) {
  std::lock_guard lock(mutex_);
  pending_.push_back(std::move(work));
}

void MainThreadQueue::Drain() {
  std::vector<std::function<void()>> ready;
  {
    std::lock_guard lock(mutex_);
    ready.swap(pending_);
  }
  for (auto& work : ready) work();
}

size_t MainThreadQueue::pendingCount() {
  std::lock_guard lock(mutex_);
  return pending_.size();
}

}  // namespace tf
