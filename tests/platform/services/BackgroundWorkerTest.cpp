// Going away while a job runs: the worker does not wait for it, the job's report never reaches
// the services destroyed after the worker, and jobs not started never start.
#include "platform/services/BackgroundWorker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <thread>

#include "platform/services/MainThreadQueue.h"

namespace tf {
namespace {

using namespace std::chrono_literals;

void WaitFor(const std::function<bool()>& done) {
  while (!done()) std::this_thread::sleep_for(1ms);
}

// A job held on a gate the test opens, with what the job owns, as the worker's contract asks.
struct HeldJob {
  std::shared_ptr<std::atomic<bool>> gate = std::make_shared<std::atomic<bool>>(false);
  std::shared_ptr<std::atomic<bool>> started = std::make_shared<std::atomic<bool>>(false);
  std::shared_ptr<std::atomic<int>> reports = std::make_shared<std::atomic<int>>(0);
  std::weak_ptr<const int> captures;  // expires once the worker has let go of the job

  void RunOn(BackgroundWorker& worker, MainThreadQueue& queue) {
    auto owned = std::make_shared<const int>(0);
    captures = owned;
    worker.Run(
        [gate = gate, started = started, owned] {
          *started = true;
          WaitFor([&] { return gate->load(); });
        },
        [reports = reports, queue = &queue] {
          ++*reports;
          queue->Post([] {});
        });
  }
};

TEST(BackgroundWorkerTest, GoingAwayDoesNotWaitForTheRunningJobWhoseReportThenNeverComes) {
  auto queue = std::make_unique<MainThreadQueue>();
  auto worker = std::make_unique<BackgroundWorker>();
  HeldJob job;
  job.RunOn(*worker, *queue);
  WaitFor([&] { return job.started->load(); });

  // A worker that waited for its job would be held here until the gate opens.
  std::future<void> destroyed = std::async(std::launch::async, [&worker] { worker.reset(); });
  const bool returned = destroyed.wait_for(30s) == std::future_status::ready;
  EXPECT_TRUE(returned) << "destroying the worker waited for the job that was running";
  if (returned) queue.reset();  // the services go after the worker, as Services destroys them

  *job.gate = true;
  destroyed.wait();
  WaitFor([&] { return job.captures.expired(); });
  EXPECT_EQ(job.reports->load(), 0) << "a report after the worker went would reach a queue that is gone";
}

TEST(BackgroundWorkerTest, JobsNotStartedWhenTheWorkerGoesNeverStart) {
  MainThreadQueue queue;
  auto worker = std::make_unique<BackgroundWorker>();
  HeldJob running;
  running.RunOn(*worker, queue);
  WaitFor([&] { return running.started->load(); });
  HeldJob waiting;
  waiting.RunOn(*worker, queue);
  worker.reset();
  EXPECT_TRUE(waiting.captures.expired()) << "a dropped job lets go of what it owns at once";

  *running.gate = true;
  WaitFor([&] { return running.captures.expired(); });
  EXPECT_FALSE(waiting.started->load());
  EXPECT_EQ(queue.pendingCount(), 0u);
}

TEST(BackgroundWorkerTest, AJobThatEndsWhileTheWorkerStandsReports) {
  MainThreadQueue queue;
  BackgroundWorker worker;
  HeldJob job;
  *job.gate = true;
  job.RunOn(worker, queue);
  WaitFor([&] { return job.reports->load() == 1; });
  EXPECT_EQ(queue.pendingCount(), 1u);
}

}  // namespace
}  // namespace tf
