#pragma once
#include <string>

namespace tf {

class Input;

// Turns a single press (a terminal key, a swipe) into the axes a held stick would give: the
// direction stays set for a few frames, long enough for the controller to see it after a step
// ends, never long enough for a second step (a step takes at least 14 frames).
class MovePulse {
 public:
  static constexpr int kFrames = 8;

  void Press(float horizontal, float vertical) {
    horizontal_ = horizontal;
    vertical_ = vertical;
    framesLeft_ = kFrames;
  }
  // Once a frame, before the engine runs it.
  void Apply(Input& input);
  bool active() const { return framesLeft_ > 0; }

 private:
  float horizontal_ = 0.0f;
  float vertical_ = 0.0f;
  int framesLeft_ = 0;
};

}  // namespace tf
