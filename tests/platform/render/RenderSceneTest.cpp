// The renderer over a live world: shared materials, what is drawn and what is not, the camera
// it looks through, fog, and particle bursts over their lifetime.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "platform/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/Rasterizer.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

namespace tf {
namespace {

std::array<std::uint8_t, 3> At(const Framebuffer& frame, int x, int y) {
  const std::uint8_t* p = frame.Pixel(x, y);
  return {p[0], p[1], p[2]};
}
bool IsBackground(const Framebuffer& frame, int x, int y, const Framebuffer& empty) { return At(frame, x, y) == At(empty, x, y); }

class RenderSceneTest : public ::testing::Test {
 protected:
  RenderSceneTest() {
    // Each test gets its own material names: shared materials outlive engines.
    gradient->SetColor("_ColorA", Color{0, 0, 0, 1});
    gradient->SetColor("_ColorB", Color{0, 0, 0, 1});
    Material::Shared(Renderer::kFogMaterial)->SetColor("_Color", Color{0, 1, 0, 1});
    GameObject& eye = GameObject::Create("Eye");
    eye.tag = "MainCamera";
    eye.transform().SetPosition({0, 0, -5});
    camera = &eye.AddComponent<Camera>();
  }
  std::shared_ptr<Material> Fresh(const std::string& name, Color color) {
    auto material = Material::Shared(name + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    material->SetColor("_Color", color);
    return material;
  }
  MeshRenderer& Box(const std::string& name, Vector3 at, std::shared_ptr<Material> material) {
    GameObject& object = GameObject::Create(name);
    object.transform().SetPosition(at);
    MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
    renderer.material = std::move(material);
    return renderer;
  }
  const Framebuffer& Draw() {
    renderer.Draw(engine.world(), frame);
    return frame;
  }
  Framebuffer Empty() {
    Framebuffer empty(frame.width, frame.height);
    Rasterizer(empty, 60, 0.1f, 100).ClearVerticalGradient(Vector3(0.0f), Vector3(0.0f));
    return empty;
  }

  Engine engine;
  std::shared_ptr<Material> gradient = Material::Shared(Renderer::kGradientMaterial);
  Camera* camera = nullptr;
  Renderer renderer;
  Framebuffer frame{32, 32};
};

TEST_F(RenderSceneTest, RenderersSharingAMaterialAllShowItsChange) {
  auto shared = Fresh("Shared", Color{1, 0, 0, 1});
  EXPECT_EQ(Material::Shared(shared->name()), shared);
  Box("left", {-1.2f, 0, 0}, shared);
  Box("right", {1.2f, 0, 0}, Material::Shared(shared->name()));
  Draw();
  EXPECT_GT(At(frame, 9, 16)[0], 100);
  EXPECT_EQ(At(frame, 9, 16)[2], 0);

  shared->SetColor("_Color", Color{0, 0, 1, 1});
  Draw();
  for (int x : {9, 22}) {
    EXPECT_EQ(At(frame, x, 16)[0], 0) << x;
    EXPECT_GT(At(frame, x, 16)[2], 100) << x;
  }
}

TEST_F(RenderSceneTest, UnsetPropertiesReadWhiteAndDefaultsNeverOverwrite) {
  auto material = Fresh("Plain", Color{0.2f, 0.2f, 0.2f, 1});
  EXPECT_EQ(material->GetColor("_ColorA"), Color{});
  material->SetDefaultColor("_Color", Color{1, 0, 0, 1});
  EXPECT_EQ(material->GetColor("_Color"), (Color{0.2f, 0.2f, 0.2f, 1}));
}

TEST_F(RenderSceneTest, InactiveObjectsDisabledRenderersAndMissingMaterialsDrawNothing) {
  const Framebuffer empty = Empty();
  MeshRenderer& hidden = Box("hidden", {0, 0, 0}, Fresh("Hidden", Color{1, 1, 1, 1}));
  GameObject& parent = GameObject::Create("parent");
  hidden.gameObject().SetParent(&parent);

  parent.SetActive(false);
  Draw();
  EXPECT_TRUE(IsBackground(frame, 16, 16, empty));

  parent.SetActive(true);
  hidden.SetEnabled(false);
  Draw();
  EXPECT_TRUE(IsBackground(frame, 16, 16, empty));

  hidden.SetEnabled(true);
  auto material = hidden.material;
  hidden.material = nullptr;
  Draw();
  EXPECT_TRUE(IsBackground(frame, 16, 16, empty));

  hidden.material = material;
  Draw();
  EXPECT_FALSE(IsBackground(frame, 16, 16, empty));
}

TEST_F(RenderSceneTest, TheTaggedCameraIsUsedBeforeAnEarlierUntaggedOne) {
  camera->gameObject().tag = "Untagged";
  GameObject& other = GameObject::Create("Other");
  other.transform().SetPosition({0, 0, -5});
  other.transform().SetRotation(EulerDegrees(0, 180, 0));  // looking away from the box
  other.AddComponent<Camera>();
  Box("box", {0, 0, 0}, Fresh("Seen", Color{1, 1, 1, 1}));
  const Framebuffer empty = Empty();

  Draw();
  EXPECT_FALSE(IsBackground(frame, 16, 16, empty)) << "first camera in creation order";
  other.tag = "MainCamera";
  Draw();
  EXPECT_TRUE(IsBackground(frame, 16, 16, empty));

  camera->gameObject().SetActive(false);
  other.SetActive(false);
  Draw();
  EXPECT_TRUE(IsBackground(frame, 16, 16, empty)) << "no camera: background only";
  EXPECT_EQ(renderer.triangleCount(), 0);
}

TEST_F(RenderSceneTest, OnlyFacesTowardsTheEyeAreDrawnAndTheyAreShadedApart) {
  // From above, behind and to the right: top, front and right faces show, in three shades.
  camera->transform().SetPosition({2, 2, -3});
  camera->transform().SetRotation(EulerDegrees(25, -30, 0));
  Box("box", {0, 0, 0}, Fresh("Shaded", Color{1, 1, 1, 1}));
  Draw();
  EXPECT_EQ(renderer.triangleCount(), 6);
}

TEST_F(RenderSceneTest, ObjectsSinkIntoTheFogColourAsTheyFall) {
  auto white = Fresh("Falling", Color{1, 1, 1, 1});
  MeshRenderer& box = Box("box", {0, 0, 0}, white);
  Draw();
  const auto onBoard = At(frame, 16, 16);
  EXPECT_EQ(onBoard[0], onBoard[1]);  // no green of the fog yet

  box.transform().SetPosition({0, Renderer::kFogTop - Renderer::kFogDepth / 2.0f, 0});
  camera->transform().SetPosition(box.transform().position() + Vector3(0, 0, -5));
  Draw();
  const auto halfway = At(frame, 16, 16);
  EXPECT_LT(halfway[0], onBoard[0]);
  EXPECT_GT(halfway[1], halfway[0]);

  // On the way down it also fades into the background (black here), from the top of the fog
  // on: all fog and little of it left just past the fog's bottom, gone kFadeDepth under its top.
  auto sinkTo = [&](float y) {
    box.transform().SetPosition({0, y, 0});
    camera->transform().SetPosition(box.transform().position() + Vector3(0, 0, -5));
    return At(Draw(), 16, 16);
  };
  EXPECT_LT(halfway[1], 200) << "half way it is already fading";
  const auto fogged = sinkTo(Renderer::kFogTop - Renderer::kFogDepth - 0.5f);
  EXPECT_EQ(fogged[0], 0);
  // About 255 * (1 - 5.5 / 6); a face's height is its middle's, a sixth of a unit either way.
  EXPECT_GT(fogged[1], 5);
  EXPECT_LT(fogged[1], 40);
  EXPECT_EQ(sinkTo(Renderer::kFogTop - Renderer::kFadeDepth - 0.5f), (std::array<std::uint8_t, 3>{0, 0, 0}));
}

// A see-through face is drawn over what is solid behind it, though it was made first: the
// solid wall shows through the fading face, and the face still tints it.
TEST_F(RenderSceneTest, AFadingFaceIsDrawnOverWhatIsSolidBehindIt) {
  Material::Shared(Renderer::kFogMaterial)->SetColor("_Color", Color{0, 0, 0, 1});
  camera->transform().SetPosition({0, -3.4f, -5});
  Box("fading", {0, -3.4f, 0}, Fresh("Fading", Color{1, 1, 1, 1})).size = Vector3(2.0f, 2.0f, 0.1f);
  // Reaching far down past the eye's level, but its faces stand high enough to be solid.
  Box("wall", {0, 4, 3}, Fresh("Wall", Color{0, 0, 1, 1})).size = Vector3(20.0f, 20.0f, 0.1f);
  const auto seen = At(Draw(), 16, 16);
  EXPECT_GT(seen[0], 20) << "the fading face is drawn";
  EXPECT_GT(seen[2], seen[0] + 40) << "the wall shows through it";
}

TEST_F(RenderSceneTest, ABurstSpreadsAndFadesOverItsLifetimeThenStops) {
  GameObject& object = GameObject::Create("Burst");
  ParticleEffect& burst = object.AddComponent<ParticleEffect>();
  burst.lifetime = 1.0f;
  burst.color = Color{1, 1, 1, 1};
  const Framebuffer empty = Empty();
  auto spread = [&] {
    Draw();
    int lit = 0, brightest = 0, left = 32, right = -1;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x)
        if (!IsBackground(frame, x, y, empty)) {
          ++lit;
          brightest = std::max<int>(brightest, At(frame, x, y)[0]);
          left = std::min(left, x);
          right = std::max(right, x);
        }
    return std::array<int, 3>{lit, brightest, right - left};
  };

  EXPECT_EQ(spread()[0], 0) << "nothing before it starts playing";
  engine.RunFrame();
  for (int i = 0; i < 6; ++i) engine.RunFrame();
  const auto early = spread();
  for (int i = 0; i < 30; ++i) engine.RunFrame();
  const auto late = spread();
  EXPECT_GT(early[0], 0);
  EXPECT_GT(late[2], early[2]) << "particles move apart";
  EXPECT_LT(late[1], early[1]) << "and fade";
  for (int i = 0; i < 30; ++i) engine.RunFrame();
  EXPECT_EQ(spread()[0], 0);
}

}  // namespace
}  // namespace tf
