// What the "Game" scene looks like: golden pictures of a few moments of play, drawn by the real
// renderer through the scene's own camera, and every shipped level fully in a portrait view.
//
// Goldens are exact pixels at 90x160. After a deliberate change of the look, regenerate them
// with scripts/update-golden and look at the new pictures before keeping them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/SetTheme.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Png.h"
#include "platform/render/Renderer.h"
#include "platform/scene/World.h"
#include "scenes/TileTemplates.h"
#include "tests/support/GameSceneFixture.h"
#include "tests/support/GoldenPicture.h"

namespace tf::testing {
namespace {

namespace fs = std::filesystem;


class GameViewTest : public GameSceneTest {
 protected:
  // A fixed theme, so a theme drawn at random by the scene cannot change the pictures.
  void FixTheme() {
    const Color fog{0.56f, 0.76f, 0.96f, 1.0f};
    Material::Shared("Gradient")->SetColor("_ColorA", fog);
    Material::Shared("Gradient")->SetColor("_ColorB", Color{0.12f, 0.2f, 0.48f, 1.0f});
    Material::Shared("Fog")->SetColor("_Color", fog);
    Material::Shared("Gem")->SetColor("_Color", fog);
    Material::Shared(TileTemplates::kStoneMaterial)->SetColor("_Color", LevelTheme::kDefaultGemColor);
    Material::Shared("Player")->SetColor("_Color", Color{1.0f, 0.42f, 0.3f, 1.0f});
  }
  Framebuffer Draw(int width = 90, int height = 160) {
    FixTheme();
    Framebuffer frame(width, height);
    Renderer().Draw(game.engine.world(), frame);
    return frame;
  }

  void ExpectGolden(const std::string& name, const Framebuffer& frame) { ExpectGoldenPicture(name, frame); }

  GameObject* RootAt(float x, float z) {
    for (GameObject* root : game.engine.world().Roots()) {
      const Vector3 at = root->transform().position();
      if (root->name.find("(Clone)") != std::string::npos && at.x == x && at.z == z) return root;
    }
    return nullptr;
  }
};

TEST_F(GameViewTest, ThreeByThreeBoard) {
  OpenLevel({"000", "010", "000"});
  Frames(1);
  ExpectGolden("board-3x3", Draw());
}

TEST_F(GameViewTest, CubeMidStep) {
  OpenLevel({"000", "010", "000"});
  Frames(1);
  Axes(1.0f, 0.0f);
  Frames(1);
  Axes(0.0f, 0.0f);
  Frames(6);
  ASSERT_TRUE(Mover().isMoving);
  ExpectGolden("cube-mid-step", Draw());
}

TEST_F(GameViewTest, FallingTileInTheFog) {
  OpenLevel({"000", "010", "000"});
  Frames(1);
  GameObject& tile = RootAt(0.0f, 0.0f)->transform().GetChild(0).gameObject();
  Step(0.0f, 1.0f);
  // Half way into the fog.
  while (tile.transform().position().y > Renderer::kFogTop - Renderer::kFogDepth / 2.0f) Frames(1);
  ExpectGolden("falling-tile", Draw());
}

TEST_F(GameViewTest, GemBurst) {
  OpenLevel({"000", "010", "000"});
  Frames(1);
  Step(-1.0f, 0.0f);
  Frames(10);
  ExpectGolden("gem-burst", Draw());
}

// Every cell's slab and what stands on it, as drawn, for every shipped level: all eight corners
// of each box in front of the eye and inside a 9:16 frame, a little away from its edges.
TEST_F(GameViewTest, EveryShippedLevelIsFullyInAPortraitView) {
  const fs::path levels = fs::path(TILEFALL_SOURCE_DIR) / "assets" / "Game" / "Resources";
  int checked = 0;
  for (const auto& entry : fs::directory_iterator(levels)) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream file(entry.path());
    const auto rows = nlohmann::json::parse(file)["level"].get<std::vector<std::string>>();
    OpenLevel(rows);
    Frames(1);
    const Camera* camera = Camera::Main(game.engine.world());
    ASSERT_NE(camera, nullptr);
    const int width = 1080, height = 1920;
    const float margin = 0.03f * width;
    int boxes = 0;
    for (GameObject* root : game.engine.world().Roots()) {
      std::vector<const GameObject*> stack{root};
      while (!stack.empty()) {
        const GameObject* object = stack.back();
        stack.pop_back();
        for (const Transform* child : object->transform().children()) stack.push_back(&child->gameObject());
        const MeshRenderer* mesh = object->GetComponent<MeshRenderer>();
        if (!mesh || !object->activeInHierarchy()) continue;
        ++boxes;
        for (int corner = 0; corner < 8; ++corner) {
          const Vector3 sign{corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f, corner & 4 ? 0.5f : -0.5f};
          const Vector3 world = object->transform().position() + mesh->center + mesh->size * sign;
          const Vector3 screen = camera->WorldToScreenPoint(world, width, height);
          EXPECT_GT(screen.z, camera->nearClip) << entry.path().filename() << " " << object->name;
          EXPECT_TRUE(screen.x >= margin && screen.x <= width - margin && screen.y >= margin &&
                      screen.y <= height - margin)
              << entry.path().filename() << " " << object->name << " corner at " << screen.x << "," << screen.y;
        }
      }
    }
    EXPECT_GT(boxes, 1) << entry.path().filename();
    ++checked;
  }
  EXPECT_GE(checked, 1);
}

}  // namespace
}  // namespace tf::testing
