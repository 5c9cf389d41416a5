#include "core/HintMarker.h"

#include <optional>

#include "core/PlayerMover.h"
#include "platform/scene/GameObject.h"

namespace tf {
namespace {

// The tile the cube stands on, or is on its way to.
std::optional<Vector3> CubeTile() {
  const GameObject* cube = GameObject::Find("Player");
  if (!cube) return std::nullopt;
  const PlayerMover* mover = cube->GetComponent<PlayerMover>();
  return mover && mover->isMoving ? mover->destination : cube->transform().position();
}

}  // namespace

void HintMarker::Mark(Vector3 tile) {
  cubeAt_ = CubeTile().value_or(Vector3(0.0f));
  transform().SetPosition(tile);
  gameObject().SetActive(true);
}

void HintMarker::Update() {
  const std::optional<Vector3> at = CubeTile();
  if (!at || glm::distance(*at, cubeAt_) > 1e-3f) gameObject().SetActive(false);
}

}  // namespace tf
