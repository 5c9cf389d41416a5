#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace tf {

// The menu screen: the player's level and the way into the game.
class Menu : public Component {
 public:
  Ref<Text> m_LevelNumber;
  Ref<Button> m_PlayButton;

  void OnEnable() override;
  void Button_Play();
};

}  // namespace tf
