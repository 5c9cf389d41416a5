#pragma once
#include <vector>

namespace tf::sounds {

// The game's three sounds, mono at kSampleRate, samples within -1..1. Each call renders the
// same samples every time.
class GameSounds {
 public:
  static constexpr int kSampleRate = 22050;

  // A short soft tick for buttons and toggles (about 60 ms).
  static std::vector<float> Click();
  // A bright rising arpeggio for a won level (under 2 s).
  static std::vector<float> Win();
  // "BGMUSIC1": 32 bars at 96 beats a minute (80 s) in C major: pad chords, a bass, a soft
  // melody and a quiet arpeggio. It starts and ends on silence, so it can run back to back.
  static std::vector<float> Music();
};

}  // namespace tf::sounds
