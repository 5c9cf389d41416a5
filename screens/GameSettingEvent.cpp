/*
 * Keeps the volume and the vibration flag in the store, and passes each new volume to the audio
 * listener.
 */
#include "screens/GameSettingEvent.h"

#include "platform/audio/AudioListener.h"
#include "platform/data/KeyValueStore.h"
#include "platform/data/Store.h"

namespace tf {

void GameSettingEvent::SetStartingSetting() {
  if (Store::GetInt("Setting") <= 0) {
    Store::SetInt("Setting", 1);
    SetSound(1.0f);
    SetVibration(true);
  }
  // Matters on later runs, when the block above is skipped; on the first it repeats the 1.0 just
  // set.
  AudioListener::SetVolume(GetSound());
}

void GameSettingEvent::SetSound(float _volume) {
  Store::SetFloat("Sound", _volume);
  AudioListener::SetVolume(_volume);
}

float GameSettingEvent::GetSound() { return Store::GetFloat("Sound"); }

void GameSettingEvent::SetVibration(bool _on) { Store::SetInt("Vibration", _on ? 1 : 0); }

bool GameSettingEvent::GetVibration() { return Store::GetInt("Vibration") > 0; }

}  // namespace tf
