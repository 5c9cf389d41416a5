#include "scenes/MenuScene.h"

#include "core/rotat.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Sparkle.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "scenes/GameConfig.h"
#include "scenes/MenuPanels.h"
#include "scenes/TitleView.h"
#include "scenes/ui/Palette.h"
#include "screens/Menu.h"

namespace tf {

void BuildMenuScene(const GameConfig& config) {
  // Portrait, in reference pixels (1080×1920): the title in tiles high up, the level under it
  // and one big Play button in the lower half, where a thumb reaches it. Behind the panels a
  // bright gem turns slowly over the night backdrop, which no level's theme changes, so the
  // menu looks the same before a game and after one.
  TitleView::BuildCamera();
  TitleView::BuildLogo({0.5f, 0.115f}, 0.58f);
  GameObject& gem = GameObject::Create("MenuGem");
  gem.transform().SetPosition(TitleView::At({0.5f, 0.405f}));
  MeshRenderer& look = gem.AddComponent<MeshRenderer>();
  look.mesh = Mesh::CutGem;
  look.material = TitleView::GemMaterial();
  look.size = Vector3(1.2f, 1.05f, 1.2f);
  Sparkle& glint = gem.AddComponent<Sparkle>();
  glint.offset = Vector3(0.2f, 0.3f, -0.2f);
  glint.size = 0.07f;
  glint.period = 2.8f;
  glint.flash = 0.45f;
  gem.AddComponent<rotat>();

  GameObject& canvas = GameObject::Create("Canvas");
  canvas.AddComponent<Canvas>();
  Menu& menu = canvas.AddComponent<Menu>();
  menu.links = config.screens.links;
  BuildMenuPanels(canvas, menu);
}

}  // namespace tf
