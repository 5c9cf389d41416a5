#include "scenes/MenuScene.h"

#include "core/rotat.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "scenes/GameConfig.h"
#include "scenes/MenuPanels.h"
#include "scenes/ui/Palette.h"
#include "screens/Menu.h"

namespace tf {

void BuildMenuScene(const GameConfig& config) {
  // Portrait, in reference pixels (1080×1920): the title high up, the level under it and one
  // big Play button in the lower half, where a thumb reaches it.
  // Behind the panels a gem turns slowly over the night-blue gradient.
  GameObject& eye = GameObject::Create("MenuCamera");
  eye.tag = "MainCamera";
  eye.transform().SetPosition(Vector3(0.0f, 0.0f, -6.0f));
  eye.AddComponent<Camera>().fieldOfView = 40.0f;
  GameObject& gem = GameObject::Create("MenuGem");
  gem.transform().SetPosition(Vector3(0.0f, 0.35f, 0.0f));
  MeshRenderer& look = gem.AddComponent<MeshRenderer>();
  look.mesh = Mesh::Gem;
  look.material = Material::Shared("Gem");
  look.size = Vector3(0.75f);
  Material::Shared("Gem")->SetDefaultColor("_Color", Color{0.56f, 0.76f, 0.96f, 1.0f});
  gem.AddComponent<rotat>();

  GameObject& canvas = GameObject::Create("Canvas");
  canvas.AddComponent<Canvas>();
  // A dark veil over the level's gradient keeps the white texts readable whatever the theme.
  canvas.AddComponent<Image>().color = Palette::kVeil;
  Menu& menu = canvas.AddComponent<Menu>();
  menu.links = config.screens.links;
  BuildMenuPanels(canvas, menu);
}

}  // namespace tf
