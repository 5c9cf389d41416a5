#include "platform/services/BackgroundWorker.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <utility>

namespace tf {

struct BackgroundWorker::Shared {
  struct Job {
    std::function<void()> work;
    std::function<void()> report;
  };

  // The worker thread, until the worker is gone and nothing runs.
  void Loop() {
    std::unique_lock lock(mutex);
    while (true) {
      wake.wait(lock, [this] { return stopping || !jobs.empty(); });
      if (stopping) return;
      Job job = std::move(jobs.front());
      jobs.pop_front();
      running = true;
      lock.unlock();
      job.work();
      lock.lock();
      running = false;
      // Under the lock: the worker's destructor cannot pass until the report is done.
      if (!stopping && job.report) job.report();
      // The job's captures go here, on this thread, whether or not anyone still wants them.
      lock.unlock();
      job = {};
      lock.lock();
    }
  }

  std::mutex mutex;
  std::condition_variable wake;
  std::deque<Job> jobs;
  bool running = false;
  bool stopping = false;
};

BackgroundWorker::BackgroundWorker()
    : shared_(std::make_shared<Shared>()), thread_([shared = shared_] { shared->Loop(); }) {}

BackgroundWorker::~BackgroundWorker() {
  std::deque<Shared::Job> dropped;
  bool running = false;
  {
    std::lock_guard lock(shared_->mutex);
    shared_->stopping = true;
    dropped.swap(shared_->jobs);
    running = shared_->running;
  }
  shared_->wake.notify_all();
  // An idle thread ends at once; a busy one ends after its job, on its own.
  if (running) {
    thread_.detach();
  } else {
    thread_.join();
  }
}

void BackgroundWorker::Run(std::function<void()> work, std::function<void()> report) {
  {
    std::lock_guard lock(shared_->mutex);
    shared_->jobs.push_back({std::move(work), std::move(report)});
  }
  shared_->wake.notify_one();
}

}  // namespace tf
