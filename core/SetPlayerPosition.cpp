/*
 * Copies this object's position to the tagged one, if one is found.
 */
#include "core/SetPlayerPosition.h"

#include "platform/scene/GameObject.h"

namespace tf {

void SetPlayerPosition::Start() {
  if (GameObject* target = GameObject::FindWithTag(tags)) target->transform().SetPosition(transform().position());
}

}  // namespace tf
