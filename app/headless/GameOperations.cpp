#include "app/headless/Operations.h"

#include <utility>

#include "screens/GameSettingEvent.h"
#include "screens/InGameUI.h"
#include "screens/Menu.h"
#include "navigation/ScenemanagerEvent.h"

namespace tf {

Operations GameOperations() {
  Operations operations;
  operations.AddMethod("Menu.Button_Play", &Menu::Button_Play);
  for (const auto& [name, handler] : {
           std::pair{"InGameUI.Button_Restart", &InGameUI::Button_Restart},
           std::pair{"InGameUI.Button_Skip", &InGameUI::Button_Skip},
           std::pair{"InGameUI.Button_Share", &InGameUI::Button_Share},
           std::pair{"InGameUI.Button_Next", &InGameUI::Button_Next},
           std::pair{"InGameUI.Button_Home", &InGameUI::Button_Home},
           std::pair{"InGameUI.Button_HomeReset", &InGameUI::Button_HomeReset},
           std::pair{"InGameUI.Button_Restartg", &InGameUI::Button_Restartg},
           std::pair{"InGameUI.Button_Nextgg", &InGameUI::Button_Nextgg},
           std::pair{"InGameUI.gg", &InGameUI::gg},
           std::pair{"InGameUI.GameEvents_OnLevelComplete", &InGameUI::GameEvents_OnLevelComplete},
       }) {
    operations.AddMethod(name, handler);
  }
  operations.AddStatic("ScenemanagerEvent.RestartSccene", &ScenemanagerEvent::RestartSccene);
  operations.AddStatic("GameSettingEvent.SetStartingSetting", &GameSettingEvent::SetStartingSetting);
  return operations;
}

}  // namespace tf
