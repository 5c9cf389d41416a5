#include "scenes/MenuScene.h"

#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "scenes/GameConfig.h"
#include "scenes/MenuPanels.h"
#include "screens/Menu.h"
#include "screens/Socialmedia.h"

namespace tf {

void BuildMenuScene(const GameConfig& config) {
  // Portrait, in reference pixels (1080×1920): the title high up, the level under it and one
  // big Play button in the lower half, where a thumb reaches it.
  Socialmedia::SetLinks(config.links);
  GameObject& canvas = GameObject::Create("Canvas");
  canvas.AddComponent<Canvas>();
  canvas.AddComponent<Image>().color = {0.11f, 0.14f, 0.24f, 1.0f};
  Menu& menu = canvas.AddComponent<Menu>();
  menu.links = config.links;
  BuildMenuPanels(canvas, menu);
}

}  // namespace tf
