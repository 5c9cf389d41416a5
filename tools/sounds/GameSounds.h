#pragma once
#include <vector>

#include "tools/sounds/MenuMusic.h"

namespace tf::sounds {

// The game's three sounds, mono, samples within -1..1: the two effects at kSampleRate, the
// music at kMusicRate. Each call renders the same samples every time.
class GameSounds {
 public:
  static constexpr int kSampleRate = 22050;
  static constexpr int kMusicRate = MenuMusic::kSampleRate;

  // A short soft tick for buttons and toggles (about 60 ms).
  static std::vector<float> Click();
  // A bright rising arpeggio for a won level (under 2 s).
  static std::vector<float> Win();
  // "BGMUSIC1": a little over six minutes in nine sections (MenuMusic). It starts and ends on
  // silence.
  static std::vector<float> Music();
};

}  // namespace tf::sounds
