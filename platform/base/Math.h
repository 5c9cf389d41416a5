#pragma once
#define GLM_FORCE_XYZW_ONLY
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace tf {

// World axes: x along a board row, y up, z across rows (left-handed like most game engines:
// forward is +z, right is +x).
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Quaternion = glm::quat;

inline constexpr Vector3 kRight{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 kForward{0.0f, 0.0f, 1.0f};

inline Quaternion IdentityRotation() { return Quaternion(1.0f, 0.0f, 0.0f, 0.0f); }

// Rotation from Euler angles in degrees, applied z, then x, then y (the usual game-engine order).
inline Quaternion EulerDegrees(float x, float y, float z) {
  const Quaternion qx = glm::angleAxis(glm::radians(x), kRight);
  const Quaternion qy = glm::angleAxis(glm::radians(y), kUp);
  const Quaternion qz = glm::angleAxis(glm::radians(z), kForward);
  return qy * qx * qz;
}

}  // namespace tf
