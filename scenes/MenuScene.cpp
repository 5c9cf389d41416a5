#include "scenes/MenuScene.h"

#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/GameConfig.h"
#include "screens/Menu.h"

namespace tf {

void BuildMenuScene(const GameConfig&) {
  GameObject& canvas = GameObject::Create("Canvas");
  GameObject& title = GameObject::Create("Title", &canvas);
  title.AddComponent<Text>().text = "Tilefall";
  GameObject& levelObject = GameObject::Create("m_LevelNumber", &canvas);
  Text& level = levelObject.AddComponent<Text>();
  GameObject& playObject = GameObject::Create("m_PlayButton", &canvas);
  Button& play = playObject.AddComponent<Button>();
  GameObject::Create("Label", &playObject).AddComponent<Text>().text = "Play";

  Menu& menu = canvas.AddComponent<Menu>();
  menu.m_LevelNumber = &level;
  menu.m_PlayButton = &play;
}

}  // namespace tf
