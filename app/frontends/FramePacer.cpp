/*
 * Steps a due time forward by fixed frames, restarting from now when over four frames (about 67
 * ms) late.
 */
#include "app/frontends/FramePacer.h"

#include <thread>

namespace tf {

void FramePacer::Next() {
  due_ += kFrame;
  const Clock::time_point now = Clock::now();
  if (due_ < now - kFrame * kStallFrames) due_ = now;
}

void FramePacer::WaitForNext() {
  Next();
  std::this_thread::sleep_until(due_);
}

}  // namespace tf
