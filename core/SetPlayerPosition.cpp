#include "core/SetPlayerPosition.h"

#include "platform/GameObject.h"

namespace tf {

void SetPlayerPosition::Start() {
  if (GameObject* target = GameObject::FindWithTag(tags)) target->transform().SetPosition(transform().position());
}

}  // namespace tf
