#pragma once
#include <vector>

#include "platform/base/Math.h"
#include "platform/render/BandScratch.h"
#include "platform/render/Framebuffer.h"
#include "platform/render/RasterBatch.h"

namespace tf {

class BandWorkers;
class Camera;
class GameObject;
class MeshRenderer;
class ParticleEffect;
class Sparkle;
class World;

// Draws the 3D view of a world into a frame: the background as a vertical blend of the
// camera's background material, or else the shared "Gradient" ("_ColorB" at the top, "_ColorA"
// at the bottom), then every enabled MeshRenderer, playing ParticleEffect and lit Sparkle of an
// active object, seen from Camera::Main. Faces are lit flat by one directional light plus
// ambient light (FaceLight), and as they drop below the board (from y = kFogTop) they sink
// into the fog colour (the camera's fog material, or else the shared "Fog" material's "_Color")
// over kFogDepth units and fade out over kFadeDepth units, so a falling tile thins away as it
// goes. What is see-through (fading faces, particles, glints) is drawn after everything solid,
// faces from the farthest, so the solid board shows through it.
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
  static constexpr float kFogTop = -0.4f;   // world y where the fog and the fading begin
  static constexpr float kFogDepth = 5.0f;  // units below kFogTop where the fog is complete
  static constexpr float kFadeDepth = 6.0f; // units below kFogTop where objects are gone

  // The share of a face's colour that the light gives it: the ambient light plus the fixed
  // directional light on the face's world normal (unit length); from 0.45 facing away to 1.05.
  static float FaceLight(Vector3 normal);

  // Edges are smoothed (EdgeSmoothing) unless this turns it off.
  void SetSmoothEdges(bool on) { batch_.SetSmoothEdges(on); }

  // Prepare and every band; on `workers` when given, else on this thread.
  void Draw(World& world, Framebuffer& frame, BandWorkers* workers = nullptr);

  // The world as it stands now, for a frame of `frame`'s size, in bands of `bandRows` rows.
  void Prepare(World& world, const Framebuffer& frame, int bandRows = RasterBatch::kBandRows);
  int bandCount() const { return batch_.bandCount(); }
  int BandTop(int band) const { return batch_.BandTop(band); }
  int BandBottom(int band) const { return batch_.BandBottom(band); }
  // One band of the prepared frame; `scratch` is the drawing thread's own.
  void DrawBand(int band, Framebuffer& frame, BandScratch& scratch) const { batch_.DrawBand(band, frame, scratch); }

  // Of the last Prepare: triangles handed to the rasterizer (after back faces were dropped).
  int triangleCount() const { return triangles_; }

 private:
  struct View;
  // A see-through face, kept until everything solid is in.
  struct Glass {
    Vector3 a, b, c;  // view space
    Rgb color;
    float opacity;
  };
  struct Splat {
    Vector3 center;  // view space
    float radius;
    Vector3 color;
    float alpha;
  };
  void DrawObject(const GameObject& object, const View& view);
  void DrawMesh(const MeshRenderer& renderer, const View& view);
  void DrawParticles(const ParticleEffect& effect, const View& view);
  void DrawSparkle(const Sparkle& sparkle, const View& view);
  void AddSeeThrough();

  RasterBatch batch_;
  std::vector<Glass> glass_;
  std::vector<Splat> splats_;
  BandScratch scratch_;  // when drawing on this thread
  int triangles_ = 0;
};

}  // namespace tf
