// The root overlays hang under: made once, on demand, kept across scene loads, drawn and hit
// above every scene's canvas.
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/OverlayRoot.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiInput.h"

namespace tf {
namespace {

// Looks at the world's root objects only, so an OverlayRoot nested under another object would not
// be counted.
int OverlayRoots(const World& world) {
  int count = 0;
  for (GameObject* root : world.Roots()) count += root->GetComponent<OverlayRoot>() ? 1 : 0;
  return count;
}

// The button stretches over its whole parent, so two of these on different canvases cover the same
// points and only the canvas order decides which is hit.
Button& FullScreenButton(const char* name, GameObject& parent) {
  GameObject& object = GameObject::Create(name, &parent);
  object.AddComponent<RectTransform>().Fill();
  return object.AddComponent<Button>();
}

TEST(OverlayRootTest, MadeOnceOnDemandKeptAcrossLoadsAndAboveEveryScene) {
  Engine engine;
  engine.scenes().Register("Menu", [] {});
  // The callback builds the scene when it loads. Its canvas gets a sorting order of 10, so the
  // overlay can't win merely because the scene kept a default order.
  engine.scenes().Register("Game", [] {
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<Canvas>().sortingOrder = 10;
    FullScreenButton("Play", canvas);
  });
  engine.scenes().RequestLoad("Menu");
  // RequestLoad only asks for the load; a frame has to run before its result can be checked.
  engine.RunFrame();
  EXPECT_EQ(OverlayRoots(engine.world()), 0) << "no root until an overlay needs one";

  GameObject& root = OverlayRoot::Get();
  // Hung under the root before the second load, so the hit test at the end also proves that the
  // root's children survive it.
  Button& sheet = FullScreenButton("Sheet", root);
  engine.scenes().RequestLoad("Game");
  engine.RunFrame();
  EXPECT_EQ(&OverlayRoot::Get(), &root) << "the same root after a load";
  EXPECT_EQ(OverlayRoots(engine.world()), 1);
  EXPECT_EQ(root.name, "Overlays");
  EXPECT_EQ(UiInput::HitTest(engine.world(), {540, 960}), &sheet) << "above the scene's canvas, made later";
}

}  // namespace
}  // namespace tf
