#pragma once
#include <functional>
#include <memory>
#include <thread>

namespace tf {

// One thread for the services' slow work (reading the music, later more), so the main thread
// never waits on a disk. Jobs run one at a time in the order they were given.
//
// Destroying the worker never waits for a job: the jobs that have not started are dropped,
// and one that runs is left to finish on its thread, whose result nobody wants any more (a
// quit does not wait for the music to be read). So a job's work must own everything it
// touches: copies, shared pointers, never a reference into its caller. Only its `report`,
// which runs after the work, may reach the services that outlive the worker (the main thread
// queue): it runs while the worker stands, and never once it is gone.
class BackgroundWorker {
 public:
  BackgroundWorker();
  ~BackgroundWorker();
  BackgroundWorker(const BackgroundWorker&) = delete;
  BackgroundWorker& operator=(const BackgroundWorker&) = delete;

  // Any thread. `report` may be empty.
  void Run(std::function<void()> work, std::function<void()> report = {});

 private:
  struct Shared;

  std::shared_ptr<Shared> shared_;  // the thread holds it too, so a left thread never dangles
  std::thread thread_;
};

}  // namespace tf
