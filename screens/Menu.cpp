#include "screens/Menu.h"

#include <string>

#include "platform/Engine.h"
#include "platform/KeyValueStore.h"
#include "platform/SceneManager.h"

namespace tf {

void Menu::OnEnable() {
  if (Text* label = m_LevelNumber.get())
    label->text = "Level:" + std::to_string(static_cast<long long>(Engine::Store().GetInt("Level")) + 1);
  if (Button* play = m_PlayButton.get()) {
    play->onClick.RemoveAllListeners();
    play->onClick.AddListener(this, &Menu::Button_Play);
  }
}

void Menu::Button_Play() { SceneManager::LoadScene("Game"); }

}  // namespace tf
