#pragma once

namespace tf {

// The frame's clock as game code reads it, in seconds.
struct Time {
  static float deltaTime();
  static float time();
  static unsigned long long frameCount();
};

}  // namespace tf
