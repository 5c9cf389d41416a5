#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/Sparkle.h"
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

constexpr float kParticleGravity = 1.5f;  // units per second squared, downwards
// A glint stands this far nearer the eye than its object, so the object's own faces never
// hide it.
constexpr float kSparkleLift = 0.3f;

// How nearly a face mirrors the light towards the eye: 1 when it does exactly, falling off
// fast, so of a cut stone's facets only one or two catch it.
constexpr float kGlintSharpness = 24.0f;
float Glint(Vector3 normal, Vector3 towardsEye) {
  const Vector3 halfway = glm::normalize(kTowardsLight + towardsEye);
  return std::pow(std::max(0.0f, glm::dot(normal, halfway)), kGlintSharpness);
}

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
    workers->Run(bandCount(), [&](int band, BandScratch& scratch) { DrawBand(band, frame, scratch); });
    return;
  }
  for (int band = 0; band < bandCount(); ++band) DrawBand(band, frame, scratch_);
}

float Renderer::FaceLight(Vector3 normal) { return kAmbient + kDiffuse * std::max(0.0f, glm::dot(normal, kTowardsLight)); }

void Renderer::Prepare(World& world, const Framebuffer& frame, int bandRows) {
  triangles_ = 0;
  glass_.clear();
  splats_.clear();
  Camera* camera = Camera::Main(world);
  const auto gradient = camera && camera->background ? camera->background : Material::Shared(kGradientMaterial);
  batch_.Begin(frame.width, frame.height, camera ? camera->fieldOfView : 60.0f, camera ? camera->nearClip : 0.1f,
               camera ? camera->farClip : 200.0f);
  batch_.SetBackground(ToVector(gradient->GetColor("_ColorB")), ToVector(gradient->GetColor("_ColorA")));
  if (camera) {
    const Transform& placement = camera->gameObject().transform();
    const auto fog = camera->fog ? camera->fog : Material::Shared(kFogMaterial);
    const View view{placement.position(), glm::mat3_cast(glm::inverse(placement.rotation())), ToVector(fog->GetColor("_Color"))};
    for (GameObject* root : world.Roots()) DrawObject(*root, view);
    AddSeeThrough();
  }
  batch_.Bin(bandRows);
}

// Items are filled in the order they are added and only solid faces write depth, so what can
// be seen through goes in last: faces from the farthest to the nearest, then the splats.
void Renderer::AddSeeThrough() {
  std::stable_sort(glass_.begin(), glass_.end(),
                   [](const Glass& x, const Glass& y) { return x.a.z + x.b.z + x.c.z > y.a.z + y.b.z + y.c.z; });
  for (const Glass& face : glass_) batch_.AddTriangle(face.a, face.b, face.c, face.color, face.opacity);
  for (const Splat& splat : splats_) batch_.AddSplat(splat.center, splat.radius, splat.color, splat.alpha);
}

void Renderer::DrawObject(const GameObject& object, const View& view) {
  if (!object.activeInHierarchy()) return;
  for (const auto& component : object.components()) {
    if (!component->enabled()) continue;
    if (const auto* mesh = dynamic_cast<const MeshRenderer*>(component.get())) {
      DrawMesh(*mesh, view);
    } else if (const auto* effect = dynamic_cast<const ParticleEffect*>(component.get())) {
      DrawParticles(*effect, view);
    } else if (const auto* sparkle = dynamic_cast<const Sparkle*>(component.get())) {
      DrawSparkle(*sparkle, view);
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
  const bool shines = renderer.material->HasColor("_Shine");
  const Color shine = shines ? renderer.material->GetColor("_Shine") : Color{};
  auto place = [&](Vector3 local) { return position + rotation * (renderer.center + renderer.size * local); };

  for (const MeshTriangle& triangle : MeshTriangles(renderer.mesh)) {
    const Vector3 a = place(triangle.a), b = place(triangle.b), c = place(triangle.c);
    Vector3 normal = rotation * triangle.normal;
    if (glm::dot(normal, a - view.eye) >= 0.0f) {
      if (!triangle.twoSided) continue;
      normal = -normal;
    }
    const float height = (a.y + b.y + c.y) / 3.0f;
    const float fog = std::clamp((kFogTop - height) / kFogDepth, 0.0f, 1.0f);
    const float opacity = 1.0f - std::clamp((kFogTop - height) / kFadeDepth, 0.0f, 1.0f);
    if (opacity <= 0.0f) continue;
    Vector3 lit = base * FaceLight(normal);
    if (shines) lit += ToVector(shine) * (shine.a * Glint(normal, glm::normalize(view.eye - (a + b + c) / 3.0f)));
    const Vector3 color = lit * (1.0f - fog) + view.fog * fog;
    if (opacity < 1.0f) {
      glass_.push_back({view.ToView(a), view.ToView(b), view.ToView(c), ToRgb(color), opacity});
    } else {
      batch_.AddTriangle(view.ToView(a), view.ToView(b), view.ToView(c), ToRgb(color), opacity);
    }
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
  const float radius = effect.size * (1.0f - 0.6f * t);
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
    splats_.push_back({view.ToView(p), radius, color, alpha});
  }
}

// A twinkle: a bright middle and four thin arms along the screen's axes, growing with the
// flash and gone between flashes.
void Renderer::DrawSparkle(const Sparkle& sparkle, const View& view) {
  const float glow = sparkle.Brightness();
  if (glow <= 0.0f) return;
  Vector3 center = view.ToView(sparkle.transform().position() + sparkle.offset);
  center.z -= kSparkleLift;
  const Vector3 color = ToVector(sparkle.color);
  const float size = sparkle.size * (0.4f + 0.6f * glow);
  const float alpha = sparkle.color.a * glow;
  splats_.push_back({center, size, color, alpha});
  for (const Vector2 arm : {Vector2(1, 0), Vector2(-1, 0), Vector2(0, 1), Vector2(0, -1)}) {
    for (const float along : {1.6f, 2.6f}) {
      const Vector3 at = center + Vector3(arm * size * along, 0.0f);
      splats_.push_back({at, size * (along < 2.0f ? 0.45f : 0.25f), color, alpha * (along < 2.0f ? 0.85f : 0.6f)});
    }
  }
}

}  // namespace tf
