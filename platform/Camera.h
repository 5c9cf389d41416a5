#pragma once
#include "platform/Component.h"

namespace tf {

// The view into the 3D scene; its object's placement is the eye.
class Camera : public Component {
 public:
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClip = 0.1f;
  float farClip = 200.0f;
};

}  // namespace tf
