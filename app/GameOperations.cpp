/*
 * Fills a table that maps dotted names to the functions they run: AddMethod takes Menu's handler,
 * AddStatic the other two.
 */
#include "app/Operations.h"
#include "screens/GameSettingEvent.h"
#include "screens/Menu.h"
#include "screens/ScenemanagerEvent.h"

namespace tf {

Operations GameOperations() {
  Operations operations;
  operations.AddMethod("Menu.Button_Play", &Menu::Button_Play);
  operations.AddStatic("ScenemanagerEvent.RestartSccene", &ScenemanagerEvent::RestartSccene);
  operations.AddStatic("GameSettingEvent.SetStartingSetting", &GameSettingEvent::SetStartingSetting);
  return operations;
}

}  // namespace tf
