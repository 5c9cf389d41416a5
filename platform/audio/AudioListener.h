#pragma once

namespace tf {

// The listener's global volume, 0 to 1, that scales everything the mixer plays.
class AudioListener {
 public:
  static float volume();
  static void SetVolume(float volume);  // recorded as a listener_volume event
};

}  // namespace tf
