#pragma once
#include "platform/audio/AudioOutput.h"

namespace tf {

// The sink with no device: fed on the game clock, it discards what it gets. Headless runs
// and a game whose device went away mix into it, so sources behave the same everywhere.
class NullAudioOutput final : public AudioOutput {
 public:
  bool fedByGameClock() const override { return true; }
  void Write(const float* stereo, std::size_t frames) override;
  // Frames discarded so far.
  std::size_t framesWritten() const { return framesWritten_; }

 private:
  std::size_t framesWritten_ = 0;
};

}  // namespace tf
