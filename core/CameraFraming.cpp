#include "core/CameraFraming.h"

#include <algorithm>
#include <cmath>

#include "core/LevelCreator.h"
#include "core/LevelRow.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"

namespace tf {

void CameraFraming::Start() {
  LevelCreator* creator = board.get();
  Camera* camera = gameObject().GetComponent<Camera>();
  if (creator == nullptr || camera == nullptr || creator->mapData.empty()) return;

  // The board is centred on the origin: columns along x, rows along z.
  int widest = 0;
  for (const std::string& row : creator->mapData) widest = std::max(widest, LevelRow::Width(row));
  const float halfWidth = static_cast<float>(widest) * 0.5f + margin;
  const float halfDepth = static_cast<float>(creator->mapData.size()) * 0.5f + margin;

  // Looking at the centre from `distance` away, a board point `s` units nearer along z lies
  // distance - s·cos(pitch) ahead and s·sin(pitch) below the view's middle; the near edge is
  // the one to fit, across (its corners) and up-down.
  const float tanVertical = std::tan(glm::radians(camera->fieldOfView) * 0.5f);
  const float tanHorizontal = tanVertical * aspect;
  const float angle = glm::radians(pitch);
  const float nearShift = halfDepth * std::cos(angle);
  const float forWidth = halfWidth / tanHorizontal + nearShift;
  const float forDepth = halfDepth * std::sin(angle) / tanVertical + nearShift;
  const float distance = std::max(forWidth, forDepth);

  const Vector3 eye(0.0f, distance * std::sin(angle), -distance * std::cos(angle));
  transform().SetPosition(eye);
  transform().SetRotation(EulerDegrees(pitch, 0.0f, 0.0f));
}

}  // namespace tf
