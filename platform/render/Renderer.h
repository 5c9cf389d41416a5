#pragma once
#include "platform/base/Math.h"
#include "platform/render/Framebuffer.h"

namespace tf {

class Camera;
class GameObject;
class MeshRenderer;
class ParticleEffect;
class Rasterizer;
class World;

// Draws the 3D view of a world into a frame: the background as a vertical blend of the shared
// "Gradient" material ("_ColorB" at the top, "_ColorA" at the bottom), then every enabled
// MeshRenderer and playing ParticleEffect of an active object, seen from Camera::Main. Faces are
// lit flat by one directional light plus ambient light, and sink into the shared "Fog"
// material's "_Color" as they drop below the board (from y = kFogTop down over kFogDepth units),
// then fade out into the background over kFadeDepth units more.
// Without a camera only the background is drawn. The same world and frame give the same pixels.
class Renderer {
 public:
  static constexpr const char* kGradientMaterial = "Gradient";
  static constexpr const char* kFogMaterial = "Fog";
  static constexpr float kFogTop = -0.4f;   // world y where the fog begins
  static constexpr float kFogDepth = 5.0f;  // units below kFogTop where it is complete
  static constexpr float kFadeDepth = 5.0f; // units further down where objects are gone

  void Draw(World& world, Framebuffer& frame);

  // Of the last Draw: triangles handed to the rasterizer (after back faces were dropped).
  int triangleCount() const { return triangles_; }

 private:
  struct View;
  void DrawObject(const GameObject& object, const View& view, Rasterizer& raster);
  void DrawMesh(const MeshRenderer& renderer, const View& view, Rasterizer& raster);
  void DrawParticles(const ParticleEffect& effect, const View& view, Rasterizer& raster);

  int triangles_ = 0;
};

}  // namespace tf
