#pragma once
#include <chrono>

namespace tf {

// The wall clock of a window or a terminal: a frame is due every 1/60 s, the first one at once.
// After a stall (a slow frame, a suspended process) the next frame is due now rather than the
// pacer racing to catch up.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::microseconds kFrame{16667};

  Clock::time_point due() const { return due_; }
  // The frame that was due has run; the next one is due a frame after it.
  void Next();
  // Next, then sleeps until that frame is due.
  void WaitForNext();

 private:
  static constexpr int kStallFrames = 4;
  Clock::time_point due_ = Clock::now();
};

}  // namespace tf
