#pragma once

namespace tf {

// The two player settings, kept in the store: the master volume "Sound" (0 to 1, applied to
// the listener at once) and the vibration flag "Vibration".
struct GameSettingEvent {
  // First run ("Setting" 0 or less): store "Setting" 1, volume 1.0, vibration on. Every run:
  // the listener takes the stored volume, so a player who muted stays muted.
  static void SetStartingSetting();
  static void SetSound(float _volume);
  static float GetSound();
  static void SetVibration(bool _on);
  static bool GetVibration();
};

}  // namespace tf
