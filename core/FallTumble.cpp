#include "core/FallTumble.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Transform.h"

namespace tf {

void FallTumble::Start() {
  const Vector3 at = transform().position();
  restHeight_ = at.y;
  // Cells of a board by their parity (cells stand on whole or half units, the board being
  // centred): four axes, each a little off the board's own.
  const long column = std::lround(std::floor(at.x + 0.5f)), row = std::lround(std::floor(at.z + 0.5f));
  const float across = (row % 2 == 0) ? 0.5f : -0.5f;
  const float along = (column % 2 == 0) ? 1.0f : -1.0f;
  axis_ = glm::normalize(Vector3(along, 0.0f, across));
}

void FallTumble::Update() {
  const float fallen = restHeight_ - transform().position().y;
  if (fallen <= 0.0f) return;
  const float degrees = std::min(fallen * degreesPerUnit, mostDegrees);
  transform().SetLocalRotation(glm::angleAxis(glm::radians(degrees), axis_));
}

}  // namespace tf
