#include "scenes/EffectTemplates.h"

#include "platform/GameObject.h"
#include "platform/ParticleEffect.h"

namespace tf {

Template GemEffectTemplate() {
  return Template("GemEffect", [] () -> GameObject& {
    GameObject& root = GameObject::Create("GemEffect");
    ParticleEffect& burst = root.AddComponent<ParticleEffect>();
    burst.lifetime = 0.6f;
    burst.count = 16;
    burst.speed = 1.5f;
    burst.color = Color{0.35f, 0.85f, 1.0f, 1.0f};
    return root;
  });
}

Template CompleteEffectTemplate() {
  return Template("CompleteEffect", [] () -> GameObject& {
    GameObject& root = GameObject::Create("CompleteEffect");
    ParticleEffect& burst = root.AddComponent<ParticleEffect>();
    burst.lifetime = 2.0f;
    burst.count = 64;
    burst.speed = 3.0f;
    burst.color = Color{1.0f, 0.8f, 0.2f, 1.0f};
    return root;
  });
}

}  // namespace tf
