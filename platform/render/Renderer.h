#pragma once
#include <vector>

#include "platform/base/Math.h"
#include "platform/render/Framebuffer.h"
#include "platform/render/RasterBatch.h"

namespace tf {

class BandWorkers;
class Camera;
class GameObject;
class MeshRenderer;
class ParticleEffect;
class World;

// Draws the 3D view of a world into a frame: the background as a vertical blend of the shared
// "Gradient" material ("_ColorB" at the top, "_ColorA" at the bottom), then every enabled
// MeshRenderer and playing ParticleEffect of an active object, seen from Camera::Main. Faces are
// lit flat by one directional light plus ambient light, and sink into the shared "Fog"
// material's "_Color" as they drop below the board (from y = kFogTop down over kFogDepth units),
// then fade out into the background over kFadeDepth units more.
// Without a camera only the background is drawn. The same world and frame give the same pixels,
// whatever threads draw them.
//
// A frame is drawn in two steps: Prepare turns the world into screen triangles sorted into
// bands of rows (RasterBatch), then each band is drawn on its own, so the bands can be shared
// out to threads and drawn with whatever else covers them (the UI) while they are in cache.
class Renderer {
 public:
  static constexpr const char* kGradientMaterial = "Gradient";
  static constexpr const char* kFogMaterial = "Fog";
  static constexpr float kFogTop = -0.4f;   // world y where the fog begins
  static constexpr float kFogDepth = 5.0f;  // units below kFogTop where it is complete
  static constexpr float kFadeDepth = 5.0f; // units further down where objects are gone

  // Prepare and every band; on `workers` when given, else on this thread.
  void Draw(World& world, Framebuffer& frame, BandWorkers* workers = nullptr);

  // The world as it stands now, for a frame of `frame`'s size, in bands of `bandRows` rows.
  void Prepare(World& world, const Framebuffer& frame, int bandRows = RasterBatch::kBandRows);
  int bandCount() const { return batch_.bandCount(); }
  int BandTop(int band) const { return batch_.BandTop(band); }
  int BandBottom(int band) const { return batch_.BandBottom(band); }
  // One band of the prepared frame; `scratch` is the drawing thread's own.
  void DrawBand(int band, Framebuffer& frame, std::vector<float>& scratch) const { batch_.DrawBand(band, frame, scratch); }

  // Of the last Prepare: triangles handed to the rasterizer (after back faces were dropped).
  int triangleCount() const { return triangles_; }

 private:
  struct View;
  void DrawObject(const GameObject& object, const View& view);
  void DrawMesh(const MeshRenderer& renderer, const View& view);
  void DrawParticles(const ParticleEffect& effect, const View& view);

  RasterBatch batch_;
  std::vector<float> scratch_;  // the band depths when drawing on this thread
  int triangles_ = 0;
};

}  // namespace tf
