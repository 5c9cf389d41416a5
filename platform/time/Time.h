#pragma once
#include "platform/Engine.h"

namespace tf {

// The frame's clock as game code reads it, in seconds.
struct Time {
  static float deltaTime() { return static_cast<float>(Engine::Current().clock().deltaTime()); }
  static float time() { return static_cast<float>(Engine::Current().clock().time()); }
  static unsigned long long frameCount() { return Engine::Current().clock().frameCount(); }
};

}  // namespace tf
