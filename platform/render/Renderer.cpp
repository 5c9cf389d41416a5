#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/BandWorkers.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

namespace tf {
namespace {

// From the upper right, a little towards the viewer, so tops, fronts and sides of a box seen
// from behind the board's first row all read as different shades.
const Vector3 kTowardsLight = glm::normalize(Vector3(0.35f, 1.0f, -0.55f));
constexpr float kAmbient = 0.45f;
constexpr float kDiffuse = 0.6f;

constexpr float kParticleSize = 0.07f;  // units, at the start of a particle's life
constexpr float kParticleGravity = 1.5f;  // units per second squared, downwards

Vector3 ToVector(Color c) { return {c.r, c.g, c.b}; }

Rgb ToRgb(Vector3 c) {
  auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return {byte(c.x), byte(c.y), byte(c.z)};
}

}  // namespace

struct Renderer::View {
  Vector3 eye;
  glm::mat3 toView;  // world direction to camera frame
  Vector3 fog;

  Vector3 ToView(Vector3 world) const { return toView * (world - eye); }
};

void Renderer::Draw(World& world, Framebuffer& frame, BandWorkers* workers) {
  Prepare(world, frame);
  if (workers != nullptr) {
    workers->Run(bandCount(), [&](int band, std::vector<float>& scratch) { DrawBand(band, frame, scratch); });
    return;
  }
  for (int band = 0; band < bandCount(); ++band) DrawBand(band, frame, scratch_);
}

void Renderer::Prepare(World& world, const Framebuffer& frame, int bandRows) {
  triangles_ = 0;
  const auto gradient = Material::Shared(kGradientMaterial);
  Camera* camera = Camera::Main(world);
  batch_.Begin(frame.width, frame.height, camera ? camera->fieldOfView : 60.0f, camera ? camera->nearClip : 0.1f,
               camera ? camera->farClip : 200.0f);
  batch_.SetBackground(ToVector(gradient->GetColor("_ColorB")), ToVector(gradient->GetColor("_ColorA")));
  if (camera) {
    const Transform& placement = camera->gameObject().transform();
    const View view{placement.position(), glm::mat3_cast(glm::inverse(placement.rotation())),
                    ToVector(Material::Shared(kFogMaterial)->GetColor("_Color"))};
    for (GameObject* root : world.Roots()) DrawObject(*root, view);
  }
  batch_.Bin(bandRows);
}

void Renderer::DrawObject(const GameObject& object, const View& view) {
  if (!object.activeInHierarchy()) return;
  for (const auto& component : object.components()) {
    if (!component->enabled()) continue;
    if (const auto* mesh = dynamic_cast<const MeshRenderer*>(component.get())) {
      DrawMesh(*mesh, view);
    } else if (const auto* effect = dynamic_cast<const ParticleEffect*>(component.get())) {
      DrawParticles(*effect, view);
    }
  }
  for (const Transform* child : object.transform().children()) DrawObject(child->gameObject(), view);
}

void Renderer::DrawMesh(const MeshRenderer& renderer, const View& view) {
  if (!renderer.material) return;
  const Transform& placement = renderer.gameObject().transform();
  const Vector3 position = placement.position();
  const glm::mat3 rotation = glm::mat3_cast(placement.rotation());
  const Vector3 base = ToVector(renderer.material->GetColor("_Color"));
  auto place = [&](Vector3 local) { return position + rotation * (renderer.center + renderer.size * local); };

  for (const MeshTriangle& triangle : MeshTriangles(renderer.mesh)) {
    const Vector3 a = place(triangle.a), b = place(triangle.b), c = place(triangle.c);
    Vector3 normal = rotation * triangle.normal;
    if (glm::dot(normal, a - view.eye) >= 0.0f) {
      if (!triangle.twoSided) continue;
      normal = -normal;
    }
    const float light = kAmbient + kDiffuse * std::max(0.0f, glm::dot(normal, kTowardsLight));
    const float height = (a.y + b.y + c.y) / 3.0f;
    const float fog = std::clamp((kFogTop - height) / kFogDepth, 0.0f, 1.0f);
    const float opacity = 1.0f - std::clamp((kFogTop - kFogDepth - height) / kFadeDepth, 0.0f, 1.0f);
    const Vector3 color = base * light * (1.0f - fog) + view.fog * fog;
    batch_.AddTriangle(view.ToView(a), view.ToView(b), view.ToView(c), ToRgb(color), opacity);
    ++triangles_;
  }
}

// Particles leave the effect's origin on fixed directions (a spiral over the sphere, leaning
// towards the effect's forward), slow to a fall under light gravity, shrink and fade out.
void Renderer::DrawParticles(const ParticleEffect& effect, const View& view) {
  if (!effect.playing() || effect.lifetime <= 0.0f || effect.count <= 0) return;
  const float age = effect.age();
  const float t = age / effect.lifetime;
  if (t < 0.0f || t >= 1.0f) return;

  const Transform& placement = effect.gameObject().transform();
  const Vector3 origin = placement.position();
  const Vector3 forward = placement.forward();
  const glm::mat3 rotation = glm::mat3_cast(placement.rotation());
  const Vector3 color = ToVector(effect.color);
  const float alpha = effect.color.a * (1.0f - t);
  const float radius = kParticleSize * (1.0f - 0.6f * t);
  const float count = static_cast<float>(effect.count);
  constexpr float kGoldenAngle = 2.39996323f;
  for (int i = 0; i < effect.count; ++i) {
    const float fi = static_cast<float>(i);
    const float along = 1.0f - 2.0f * (fi + 0.5f) / count;
    const float ring = std::sqrt(std::max(0.0f, 1.0f - along * along));
    const Vector3 spiral = rotation * Vector3(ring * std::cos(fi * kGoldenAngle), ring * std::sin(fi * kGoldenAngle), along);
    const Vector3 direction = glm::normalize(spiral + forward * 0.7f);
    const float speed = effect.speed * (0.6f + 0.4f * std::fmod(fi * 0.618034f, 1.0f));
    Vector3 p = origin + direction * speed * age;
    p.y -= 0.5f * kParticleGravity * age * age;
    batch_.AddSplat(view.ToView(p), radius, color, alpha);
  }
}

}  // namespace tf
