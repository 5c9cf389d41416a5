#include "screens/GameSettingEvent.h"

#include "platform/audio/AudioListener.h"
#include "platform/Engine.h"
#include "platform/data/KeyValueStore.h"

namespace tf {

void GameSettingEvent::SetStartingSetting() {
  if (Engine::Store().GetInt("Setting") <= 0) {
    Engine::Store().SetInt("Setting", 1);
    SetSound(1.0f);
    SetVibration(true);
  }
  AudioListener::SetVolume(GetSound());
}

void GameSettingEvent::SetSound(float _volume) {
  Engine::Store().SetFloat("Sound", _volume);
  AudioListener::SetVolume(_volume);
}

float GameSettingEvent::GetSound() { return Engine::Store().GetFloat("Sound"); }

void GameSettingEvent::SetVibration(bool _on) { Engine::Store().SetInt("Vibration", _on ? 1 : 0); }

bool GameSettingEvent::GetVibration() { return Engine::Store().GetInt("Vibration") > 0; }

}  // namespace tf
