#include "scenes/EffectTemplates.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/LevelCreator.h"

#include "platform/render/ParticleEffect.h"
#include "platform/scene/GameObject.h"

namespace tf {
namespace {

struct BurstLook {
  float lifetime;
  int count;
  float speed;
  float size;
  Color color;
};

ParticleEffect& MakeBurst(GameObject& root, const BurstLook& look) {
  ParticleEffect& burst = root.AddComponent<ParticleEffect>();
  burst.lifetime = look.lifetime;
  burst.count = look.count;
  burst.speed = look.speed;
  burst.size = look.size;
  burst.color = look.color;
  return burst;
}

// Boards up to this side get the celebration as it is, larger ones a larger one up to the
// largest board the phone view frames well; past that it stays at that size.
constexpr size_t kPlainBurstSide = 3;
constexpr size_t kLargestBurstSide = 8;

// How much larger the level's celebration is than a small board's: the camera stands further
// back the larger the board, so the burst grows with the board's longest side to keep its
// share of the screen. Without a board, 1.
float BoardScale() {
  const LevelCreator* board = GameObject::FindObjectOfType<LevelCreator>();
  if (board == nullptr) return 1.0f;
  size_t side = board->mapData.size();
  for (const std::string& row : board->mapData) side = std::max(side, row.size());
  return static_cast<float>(std::clamp(side, kPlainBurstSide, kLargestBurstSide)) / static_cast<float>(kPlainBurstSide);
}

}  // namespace

Template GemEffectTemplate() {
  return Template("GemEffect", [] () -> GameObject& {
    GameObject& root = GameObject::Create("GemEffect");
    MakeBurst(root, {.lifetime = 0.6f, .count = 16, .speed = 1.5f, .size = 0.07f, .color = Color{0.35f, 0.85f, 1.0f, 1.0f}});
    return root;
  });
}

// More, faster and larger particles on a larger board, all gone in the same two seconds.
Template CompleteEffectTemplate() {
  return Template("CompleteEffect", [] () -> GameObject& {
    GameObject& root = GameObject::Create("CompleteEffect");
    const float scale = BoardScale();
    MakeBurst(root, {.lifetime = 2.0f,
                     .count = static_cast<int>(std::lround(64.0f * scale)),
                     .speed = 3.0f * scale,
                     .size = 0.07f * scale,
                     .color = Color{1.0f, 0.8f, 0.2f, 1.0f}});
    return root;
  });
}

}  // namespace tf
