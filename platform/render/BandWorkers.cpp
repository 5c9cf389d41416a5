/*
 * Spreads the numbered bands of a frame over the pool and the calling thread. Run publishes a job
 * under mutex_ and raises generation_; the woken workers and the caller then take band numbers
 * from next_ until none are left, and Run waits for the last to finish.
 */
#include "platform/render/BandWorkers.h"

#include <algorithm>

namespace tf {

// The caller counts as one of the threads: 4 starts 3 workers, which use scratch_[0] to
// scratch_[2] and leave scratch_[3] to Run.
BandWorkers::BandWorkers(int threads) : scratch_(static_cast<size_t>(std::max(1, threads))) {
  for (int i = 0; i + 1 < std::max(1, threads); ++i) pool_.emplace_back([this, i] { Work(i); });
}

BandWorkers::~BandWorkers() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& thread : pool_) thread.join();
}

int BandWorkers::ThreadsFor(int most) {
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  return std::clamp(cores, 1, std::max(1, most));
}

void BandWorkers::Run(int bands, const Band& draw) {
  if (bands <= 0) return;
  if (pool_.empty()) {
    for (int band = 0; band < bands; ++band) draw(band, scratch_.back());
    return;
  }
  {
    std::lock_guard lock(mutex_);
    draw_ = &draw;
    bands_ = bands;
    next_ = 0;
    finished_ = 0;
    ++generation_;
  }
  wake_.notify_all();
  DrawBands(scratch_.back());
  std::unique_lock lock(mutex_);
  // Every band drawn and every worker out of this Run, so `draw` may go.
  done_.wait(lock, [this] { return finished_ == bands_ && busy_ == 0; });
  draw_ = nullptr;
}

void BandWorkers::DrawBands(BandScratch& scratch) {
  std::unique_lock lock(mutex_);
  while (next_ < bands_) {
    const int band = next_++;
    const Band& draw = *draw_;
    lock.unlock();
    draw(band, scratch);
    lock.lock();
    ++finished_;
  }
}

void BandWorkers::Work(int worker) {
  long seen = 0;
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
    if (stopping_) return;
    seen = generation_;
    ++busy_;
    lock.unlock();
    // A worker that wakes after the bands have run out finds next_ == bands_ and leaves without
    // reading draw_, which may be null by then.
    DrawBands(scratch_[static_cast<size_t>(worker)]);
    lock.lock();
    --busy_;
    if (finished_ == bands_ && busy_ == 0) done_.notify_all();
  }
}

}  // namespace tf
