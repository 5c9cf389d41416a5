#pragma once
#include <chrono>

namespace tf {

// Game time. Advance() is step 1 of every frame. The fixed-step clock makes runs
// repeatable (headless, tests); the real clock follows the wall, with a cap on one frame's
// step so that a stall (a debugger, a suspended laptop) does not teleport the game.
class Clock {
 public:
  static constexpr double kMaxRealStep = 1.0 / 3.0;

  static Clock Fixed(double step = 1.0 / 60.0) { return Clock(step); }
  static Clock Real() { return Clock(0.0); }

  void Advance() {
    double step = fixedStep_;
    if (step <= 0.0) {
      const auto now = std::chrono::steady_clock::now();
      step = frameCount_ == 0 ? 1.0 / 60.0 : std::chrono::duration<double>(now - last_).count();
      if (step > kMaxRealStep) step = kMaxRealStep;
      last_ = now;
    }
    ++frameCount_;
    deltaTime_ = step;
    // On the fixed clock time is frame * step, so it never drifts by summed rounding.
    time_ = fixedStep_ > 0.0 ? static_cast<double>(frameCount_) * fixedStep_ : time_ + step;
  }

  // After a pause (the window lost focus), the real clock goes on from now instead of
  // counting the pause as one long frame.
  void Resync() { last_ = std::chrono::steady_clock::now(); }

  double time() const { return time_; }
  double deltaTime() const { return deltaTime_; }
  unsigned long long frameCount() const { return frameCount_; }
  bool fixed() const { return fixedStep_ > 0.0; }
  double fixedStep() const { return fixedStep_; }

 private:
  explicit Clock(double fixedStep) : fixedStep_(fixedStep) {}
  double fixedStep_;
  double time_ = 0.0;
  double deltaTime_ = 0.0;
  unsigned long long frameCount_ = 0;
  std::chrono::steady_clock::time_point last_{};
};

}  // namespace tf
