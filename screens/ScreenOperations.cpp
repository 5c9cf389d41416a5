/*
 * Puts the screens' handlers into an Operations table under text names, so a scenario can call
 * them without a control being clicked. AddScreenOperations is the entry point: it runs the two
 * helpers for the menu and the in-game screen, then adds the settings and social functions itself.
 * The names are typed by hand beside the handlers, so renaming a method leaves the scenario's name
 * as it was.
 */
#include "screens/ScreenOperations.h"

#include <utility>

#include "platform/scene/Operations.h"
#include "screens/GameSettingEvent.h"
#include "screens/InGameUI.h"
#include "screens/Menu.h"
#include "screens/Socialmedia.h"

namespace tf {
namespace {

// The braced list compiles only while its pairs all have one type. std::pair turns each literal
// into a const char*, so names of different lengths agree, but a handler with another signature
// has to be added by a call of its own.
void AddMenu(Operations& operations) {
  for (const auto& [name, handler] : {
           std::pair{"Menu.Button_Play", &Menu::Button_Play},
           std::pair{"Menu.Button_Setting", &Menu::Button_Setting},
           std::pair{"Menu.Button_HomeButton", &Menu::Button_HomeButton},
           std::pair{"Menu.Button_ChangeGDPR", &Menu::Button_ChangeGDPR},
           std::pair{"Menu.Button_CloseGDPR", &Menu::Button_CloseGDPR},
           std::pair{"Menu.Button_Accept", &Menu::Button_Accept},
           std::pair{"Menu.Button_Rate", &Menu::Button_Rate},
           std::pair{"Menu.Button_Policy", &Menu::Button_Policy},
           std::pair{"Menu.Button_Share", &Menu::Button_Share},
           std::pair{"Menu.Button_Youtube", &Menu::Button_Youtube},
           std::pair{"Menu.Button_Instagram", &Menu::Button_Instagram},
           std::pair{"Menu.Button_Twitter", &Menu::Button_Twitter},
           std::pair{"Menu.Button_Facebook", &Menu::Button_Facebook},
       }) {
    // The name points at a string literal, which outlives the temporary list.
    operations.Add(name, handler);
  }
  // The name follows the method's spelling, GDRP, where the list above has GDPR; a scenario must
  // write each as it stands.
  operations.Add("Menu.ChangeGDRP", &Menu::ChangeGDRP);
  operations.Add("Menu.Button_Sound", &Menu::Button_Sound);
  operations.Add("Menu.Button_Vibration", &Menu::Button_Vibration);
  operations.Add("Menu.TakeScreenshotAndShare", &Menu::TakeScreenshotAndShare);
}

void AddInGameUI(Operations& operations) {
  for (const auto& [name, handler] : {
           std::pair{"InGameUI.Button_Restart", &InGameUI::Button_Restart},
           std::pair{"InGameUI.Button_Skip", &InGameUI::Button_Skip},
           std::pair{"InGameUI.Button_Share", &InGameUI::Button_Share},
           std::pair{"InGameUI.Button_Next", &InGameUI::Button_Next},
           std::pair{"InGameUI.Button_Home", &InGameUI::Button_Home},
           std::pair{"InGameUI.Button_HomeReset", &InGameUI::Button_HomeReset},
           std::pair{"InGameUI.Button_Restartg", &InGameUI::Button_Restartg},
           std::pair{"InGameUI.Button_Nextgg", &InGameUI::Button_Nextgg},
           std::pair{"InGameUI.Button_Hint", &InGameUI::Button_Hint},
           std::pair{"InGameUI.gg", &InGameUI::gg},
           std::pair{"InGameUI.GameEvents_OnLevelComplete", &InGameUI::GameEvents_OnLevelComplete},
       }) {
    operations.Add(name, handler);
  }
}

}  // namespace

void AddScreenOperations(Operations& operations) {
  AddMenu(operations);
  AddInGameUI(operations);
  operations.Add("GameSettingEvent.SetStartingSetting", &GameSettingEvent::SetStartingSetting);
  operations.Add("GameSettingEvent.SetSound", &GameSettingEvent::SetSound);
  operations.Add("GameSettingEvent.SetVibration", &GameSettingEvent::SetVibration);
  // The social functions are static, so these are plain function pointers and no Socialmedia
  // object is needed to call them.
  operations.Add("Socialmedia.SubscribeOnYoutube", &Socialmedia::SubscribeOnYoutube);
  operations.Add("Socialmedia.FollowOnInstagram", &Socialmedia::FollowOnInstagram);
  operations.Add("Socialmedia.FollowOnTweeter", &Socialmedia::FollowOnTweeter);
  operations.Add("Socialmedia.FollowOnFacebook", &Socialmedia::FollowOnFacebook);
}

}  // namespace tf
