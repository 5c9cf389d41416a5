/*
 * Renders the click and the win sound from notes and noise, and passes the music on to MenuMusic.
 * Each effect fills a Synth of its own, with fixed lengths, start times and noise seed, and
 * returns what Finish gives, so no state is shared between calls.
 */
#include "tools/sounds/GameSounds.h"

#include "tools/sounds/MenuMusic.h"
#include "tools/sounds/Synth.h"

namespace tf::sounds {
namespace {

using Instrument = Synth::Instrument;

// MIDI note numbers.
enum : int { C5 = 72, E5 = 76, G5 = 79, C6 = 84 };

const Instrument kBell{.partials = {{1.0, 1.0, 0.0}, {2.0, 0.45, 2.0}, {3.0, 0.2, 4.0}, {4.2, 0.08, 6.0}},
                       .attack = 0.004,
                       .decay = 0.45,
                       .sustain = 0.0,
                       .release = 0.2};

}  // namespace

std::vector<float> GameSounds::Click() {
  Synth synth(kSampleRate, 0.06);
  const Instrument tick{.partials = {{1.0, 1.0, 60.0}, {2.0, 0.4, 120.0}}, .attack = 0.001, .release = 0.015};
  synth.Note(tick, 0.0, 0.04, 1400.0, 1.0);
  synth.Noise(0.0, 0.008, 0.5, 0.002, 0x5EED);
  return synth.Finish(0.6);
}

std::vector<float> GameSounds::Win() {
  Synth synth(kSampleRate, 1.8);
  constexpr int kRun[] = {C5, E5, G5, C6};
  // The bells start at 0, 0.09, 0.18 and 0.27 s; the swell below enters at 0.36, where a fifth
  // bell would fall.
  for (int i = 0; i < 4; ++i) synth.Note(kBell, i * 0.09, 1.0, Synth::Frequency(kRun[i]), 1.0);
  const Instrument swell{.partials = {{1.0, 1.0}, {2.0, 0.2}}, .attack = 0.08, .release = 0.6, .detune = 0.002};
  for (int note : {C5, E5, G5}) synth.Note(swell, 0.36, 0.6, Synth::Frequency(note), 0.35);
  return synth.Finish(0.7);
}

std::vector<float> GameSounds::Music() { return MenuMusic::Render(); }

}  // namespace tf::sounds
