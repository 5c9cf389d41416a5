#include "platform/physics/BoxCollider.h"

#include "platform/Engine.h"
#include "platform/physics/Physics.h"

namespace tf {

// A collider freed without its OnDestroy (never the usual path) still leaves the physics.
BoxCollider::~BoxCollider() {
  if (physics_) physics_->Release(*this);
}

void BoxCollider::OnEnable() {
  if (!physics_) physics_ = &Engine::Current().physics();
  physics_->SwitchOn(*this);
}

void BoxCollider::OnDisable() {
  if (physics_) physics_->SwitchOff(*this);
}

void BoxCollider::OnDestroy() {
  if (physics_) physics_->Release(*this);
}

}  // namespace tf
