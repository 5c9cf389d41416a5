// Drawing band by band and on several threads gives the very bytes of drawing the frame whole.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/Engine.h"
#include "platform/render/BandWorkers.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/RasterBatch.h"
#include "platform/render/Rasterizer.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiRasterizer.h"

namespace tf {
namespace {

// Triangles and splats whose rows cross the band edges at 32 and 64, some exactly on them, in
// both windings, overlapping, opaque and see-through, one cut by the near plane.
template <typename Draw>
void Scene(Draw&& draw) {
  draw.Triangle({-1.0f, 0.9f, 2.0f}, {1.2f, 0.1f, 2.0f}, {-0.3f, -0.8f, 2.0f}, Rgb{200, 30, 30}, 1.0f);
  draw.Triangle({-0.5f, 0.5f, 1.5f}, {0.7f, -0.6f, 3.0f}, {0.9f, 0.8f, 2.5f}, Rgb{30, 200, 30}, 1.0f);
  draw.Triangle({-2.0f, 0.0f, 4.0f}, {2.0f, 0.0f, 4.0f}, {0.0f, -3.0f, 4.0f}, Rgb{30, 30, 200}, 0.5f);
  draw.Triangle({-3.0f, -1.0f, -1.0f}, {3.0f, -1.0f, -1.0f}, {0.0f, -1.0f, 6.0f}, Rgb{90, 90, 10}, 1.0f);
  // Rows from exactly 32 to exactly 64 on a 96-row frame at 90 degrees: y = 0 and y = -z/1.5.
  draw.Triangle({-1.0f, 0.0f, 3.0f}, {1.0f, 0.0f, 3.0f}, {0.0f, -1.0f, 3.0f}, Rgb{250, 250, 250}, 0.7f);
  draw.Splat({0.1f, 0.02f, 2.2f}, 0.3f, Vector3(1.0f, 0.8f, 0.2f), 0.6f);
  draw.Splat({-0.4f, -0.7f, 1.9f}, 0.2f, Vector3(0.2f, 0.8f, 1.0f), 0.9f);
}

const Vector3 kTop(0.1f, 0.2f, 0.3f), kBottom(0.9f, 0.7f, 0.5f);

struct Immediate {
  Rasterizer& raster;
  void Triangle(Vector3 a, Vector3 b, Vector3 c, Rgb color, float opacity) { raster.DrawTriangle(a, b, c, color, opacity); }
  void Splat(Vector3 at, float radius, Vector3 color, float alpha) { raster.DrawParticle(at, radius, color, alpha); }
};
struct Batched {
  RasterBatch& batch;
  void Triangle(Vector3 a, Vector3 b, Vector3 c, Rgb color, float opacity) { batch.AddTriangle(a, b, c, color, opacity); }
  void Splat(Vector3 at, float radius, Vector3 color, float alpha) { batch.AddSplat(at, radius, color, alpha); }
};

// The frame of Scene in bands of `bandRows`, drawn out of order as threads would take them.
Framebuffer Banded(int height, bool smoothEdges, int bandRows = RasterBatch::kBandRows) {
  Framebuffer banded(70, height);
  RasterBatch batch;
  batch.Begin(70, height, 90.0f, 0.1f, 100.0f);
  batch.SetBackground(kTop, kBottom);
  batch.SetSmoothEdges(smoothEdges);
  Batched batched{batch};
  Scene(batched);
  batch.Bin(bandRows);
  BandScratch scratch;
  for (int band = batch.bandCount() - 1; band >= 0; --band) batch.DrawBand(band, banded, scratch);
  return banded;
}

TEST(RenderBandsTest, TrianglesStraddlingBandEdgesDrawAsInOneGo) {
  for (const int height : {96, 97, 31, 1}) {
    Framebuffer whole(70, height);
    Rasterizer raster(whole, 90.0f, 0.1f, 100.0f);
    raster.ClearVerticalGradient(kTop, kBottom);
    Immediate immediate{raster};
    Scene(immediate);
    EXPECT_EQ(Banded(height, false).rgb, whole.rgb) << height << " rows";
  }
}

// Each band draws the rows next to it that the smoothing looks at, so the seams between bands
// smooth as the middle of one does, however tall the bands are.
TEST(RenderBandsTest, SmoothedBandsMatchTheFrameSmoothedWhole) {
  for (const int height : {96, 97, 31, 5, 1}) {
    const Framebuffer whole = Banded(height, true, height);
    for (const int bandRows : {RasterBatch::kBandRows, 1, 3, 7}) {
      EXPECT_EQ(Banded(height, true, bandRows).rgb, whole.rgb) << height << " rows in bands of " << bandRows;
    }
    EXPECT_NE(whole.rgb, Banded(height, false, height).rgb) << height << " rows: the edges were smoothed";
  }
}

// A board of boxes with a burst over it, seen from above and behind like the game's view.
class RenderThreadsTest : public ::testing::Test {
 protected:
  RenderThreadsTest() {
    Material::Shared(Renderer::kGradientMaterial)->SetColor("_ColorA", Color{0.2f, 0.3f, 0.6f, 1});
    Material::Shared(Renderer::kGradientMaterial)->SetColor("_ColorB", Color{0.8f, 0.9f, 1.0f, 1});
    auto material = Material::Shared("RenderThreadsTile");
    material->SetColor("_Color", Color{0.9f, 0.9f, 0.95f, 1});
    for (int row = 0; row < 8; ++row) {
      for (int column = 0; column < 8; ++column) {
        GameObject& tile = GameObject::Create("Tile");
        tile.transform().SetPosition({static_cast<float>(column) - 3.5f, row == 3 ? -2.0f : 0.0f, static_cast<float>(row) - 3.5f});
        MeshRenderer& mesh = tile.AddComponent<MeshRenderer>();
        mesh.material = material;
        mesh.size = {0.9f, 0.3f, 0.9f};
      }
    }
    GameObject& burst = GameObject::Create("Burst");
    burst.transform().SetPosition({0.5f, 1.0f, 0.5f});
    ParticleEffect& effect = burst.AddComponent<ParticleEffect>();
    effect.count = 40;
    effect.lifetime = 100.0f;
    GameObject& eye = GameObject::Create("Eye");
    eye.tag = "MainCamera";
    eye.transform().SetPosition({0.0f, 9.0f, -8.0f});
    eye.transform().SetRotation(EulerDegrees(50.0f, 0.0f, 0.0f));
    eye.AddComponent<Camera>();
    engine.RunFrame();  // the burst starts
    engine.RunFrame();
  }
  Engine engine;
};

TEST_F(RenderThreadsTest, OneTwoAndEightThreadsGiveTheSameFrame) {
  Framebuffer alone(270, 480);
  Renderer renderer;
  renderer.Draw(engine.world(), alone);
  ASSERT_GT(renderer.triangleCount(), 300);
  for (const int threads : {1, 2, 8}) {
    BandWorkers workers(threads);
    for (int frameNumber = 0; frameNumber < 3; ++frameNumber) {
      Framebuffer frame(270, 480);
      renderer.Draw(engine.world(), frame, &workers);
      ASSERT_EQ(frame.rgb, alone.rgb) << threads << " threads, frame " << frameNumber;
    }
  }
}

TEST(UiBandsTest, RowsDrawnInAnyCutsMatchTheWholeList) {
  UiDrawList list;
  list.commands.push_back({.kind = UiDrawCommand::Kind::Rect, .rect = {100, 90, 700, 400}, .color = Color{0.1f, 0.2f, 0.3f, 0.8f}, .cornerRadius = 60});
  list.commands.push_back({.kind = UiDrawCommand::Kind::Rect, .rect = {0, 1700, 1080, 220}, .color = Color{1, 1, 1, 0.5f}});
  list.commands.push_back({.kind = UiDrawCommand::Kind::Text, .rect = {120, 100, 660, 380}, .color = Color{1, 1, 1, 1},
                           .text = "Fill the bar with gems — Ünïcödé ✓", .fontSize = 64, .caret = true});
  UiRasterizer ui;
  Framebuffer whole(270, 480), cut(270, 480);
  for (size_t i = 0; i < whole.rgb.size(); ++i) whole.rgb[i] = cut.rgb[i] = static_cast<std::uint8_t>(i * 7);
  ui.Draw(list, whole);
  ui.Prepare(list, cut);
  for (const auto& [from, to] : {std::pair{100, 480}, std::pair{33, 100}, std::pair{0, 7}, std::pair{7, 33}}) ui.DrawRows(cut, from, to);
  EXPECT_EQ(cut.rgb, whole.rgb);
}

}  // namespace
}  // namespace tf
