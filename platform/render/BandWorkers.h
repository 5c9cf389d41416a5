#pragma once
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/render/BandScratch.h"

namespace tf {

// A small pool of threads that draw a frame's bands: Run hands out band numbers one at a time
// to the pool and the calling thread alike, and returns when every band is drawn. Each thread
// has scratch buffers of its own for the band it draws.
class BandWorkers {
 public:
  using Band = std::function<void(int band, BandScratch& scratch)>;

  // `threads` in all, the caller included: 1 draws on the caller alone.
  explicit BandWorkers(int threads);
  ~BandWorkers();
  BandWorkers(const BandWorkers&) = delete;
  BandWorkers& operator=(const BandWorkers&) = delete;

  // As many threads as the machine has cores, at most `most`.
  static int ThreadsFor(int most);

  int threads() const { return static_cast<int>(pool_.size()) + 1; }
  void Run(int bands, const Band& draw);

 private:
  void Work(int worker);
  void DrawBands(BandScratch& scratch);

  std::vector<std::thread> pool_;
  std::vector<BandScratch> scratch_;  // one per thread; the caller's is the last
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  const Band* draw_ = nullptr;
  int bands_ = 0;
  int next_ = 0;       // the next band to hand out
  int finished_ = 0;   // bands drawn
  long generation_ = 0;  // one per Run, so a worker never takes a frame twice
  int busy_ = 0;       // workers inside the current Run
  bool stopping_ = false;
};

}  // namespace tf
