#pragma once
#include <vector>

namespace tf::sounds {

// "BGMUSIC1", the music under the menu and the game: one piece of a little over six minutes
// at 92 beats a minute in C major, so a session hears it change before it ever ends.
//
// Nine sections, one after another with no gap: intro, A, B, A', bridge (in A minor), C, B',
// A'', outro. They share the key, the tempo, the instruments and the melodies' rhythm (a
// dotted quarter and an eighth); the bridge and the outro recall the A melody, and every
// section ends on a bar that leads into the next. Besides pads and a bass it carries what a
// phone's small speaker can play: a lead in C5..C6 with overtones up to 4 kHz, bells an octave
// above, a plucked counter-line and a hi-hat and a snare.
class MenuMusic {
 public:
  static constexpr int kSampleRate = 32000;

  // Mono, within -1..1, starting and ending on silence; the same samples on every call.
  static std::vector<float> Render();
  static double Seconds();
};

}  // namespace tf::sounds
