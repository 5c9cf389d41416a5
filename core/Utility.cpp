/*
 * Rounds by splitting a float into whole part and fraction, treating exact halves apart from the
 * rest; the vector versions apply Round to each component.
 */
#include "core/Utility.h"

#include <cmath>

namespace tf {

float Utility::Round(float v) {
  const float whole = std::trunc(v);
  const float fraction = v - whole;  // exact for floats: same sign as v
  const bool odd = std::fmod(whole, 2.0f) != 0.0f;
  if (v >= 0.0f) {
    // 2.5 stays at 2 and 3.5 goes to 4; below zero, -2.5 gives -2 and -3.5 gives -4.
    if (fraction == 0.5f) return odd ? whole + 1.0f : whole;
    const float shifted = v + 0.5f;  // a float sum on purpose
    return std::floor(shifted);
  }
  if (fraction == -0.5f) return odd ? whole - 1.0f : whole;
  const float shifted = v - 0.5f;
  return std::ceil(shifted);
}

Vector3 Utility::Vector3Round(Vector3 inputVector) {
  return {Round(inputVector.x), Round(inputVector.y), Round(inputVector.z)};
}

Vector2 Utility::Vector2Round(Vector2 inputVector) { return {Round(inputVector.x), Round(inputVector.y)}; }

}  // namespace tf
