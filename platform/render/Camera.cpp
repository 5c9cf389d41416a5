/*
 * Picks the camera to draw with and projects world points onto a frame: WorldToScreenPoint takes
 * the point through WorldToView, then scales x / z and y / z by FocalPixels.
 */
#include "platform/render/Camera.h"

#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

namespace tf {

Camera* Camera::Main(const World& world) {
  for (GameObject* object : world.FindGameObjectsWithTag("MainCamera"))
    if (auto* camera = object->GetComponent<Camera>(); camera && camera->enabled()) return camera;
  return world.FindObjectOfType<Camera>();
}

Vector3 Camera::WorldToView(Vector3 world) const {
  const Transform& placement = gameObject().transform();
  return glm::inverse(placement.rotation()) * (world - placement.position());
}

float Camera::FocalPixels(int height) const {
  // Half the frame's height spans half the angle: 90 degrees at height 600 gives about 300 /
  // tan(45°) = 300.
  return 0.5f * static_cast<float>(height) / std::tan(glm::radians(fieldOfView) * 0.5f);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world, int width, int height) const {
  const Vector3 view = WorldToView(world);
  const float focal = FocalPixels(height);
  return {0.5f * static_cast<float>(width) + focal * view.x / view.z,
          0.5f * static_cast<float>(height) - focal * view.y / view.z, view.z};
}

}  // namespace tf
