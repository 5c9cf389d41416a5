#pragma once
#include "platform/base/Math.h"

namespace tf {

// Brings float vectors to whole numbers. Exact halves go to the even neighbour; everything
// else rounds half away from zero, with the ±0.5 sums taken in single precision (so
// 0.49999997 rounds to 1, because 0.49999997f + 0.5f is 1.0f).
class Utility {
 public:
  static Vector3 Vector3Round(Vector3 inputVector);
  static Vector2 Vector2Round(Vector2 inputVector);
  static float Round(float v);
};

}  // namespace tf
