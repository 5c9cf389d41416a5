#include "scenes/EffectTemplates.h"

#include <string>

#include "platform/render/ParticleEffect.h"
#include "platform/scene/GameObject.h"

namespace tf {
namespace {

Template Burst(std::string name, float lifetime, int count, float speed, Color color) {
  return Template(name, [=] () -> GameObject& {
    GameObject& root = GameObject::Create(name);
    ParticleEffect& burst = root.AddComponent<ParticleEffect>();
    burst.lifetime = lifetime;
    burst.count = count;
    burst.speed = speed;
    burst.color = color;
    return root;
  });
}

}  // namespace

Template GemEffectTemplate() { return Burst("GemEffect", 0.6f, 16, 1.5f, Color{0.35f, 0.85f, 1.0f, 1.0f}); }

Template CompleteEffectTemplate() { return Burst("CompleteEffect", 2.0f, 64, 3.0f, Color{1.0f, 0.8f, 0.2f, 1.0f}); }

}  // namespace tf
