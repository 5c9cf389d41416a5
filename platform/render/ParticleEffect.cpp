/*
 * Start stamps the engine clock and books the object's removal; age is measured from that stamp.
 */
#include "platform/render/ParticleEffect.h"

#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Clock.h"
#include "platform/time/Time.h"

namespace tf {

void ParticleEffect::Start() {
  startTime_ = Engine::Current().clock().time();
  playing_ = true;
  GameObject::Destroy(&gameObject(), lifetime);
}

// Subtracted in double, then narrowed, so a long-running clock costs no precision.
float ParticleEffect::age() const { return static_cast<float>(Engine::Current().clock().time() - startTime_); }

}  // namespace tf
