#include "tools/sounds/GameSounds.h"

#include <array>
#include <span>

#include "tools/sounds/Synth.h"

namespace tf::sounds {
namespace {

using Instrument = Synth::Instrument;

// --- the music's score -------------------------------------------------------------------

constexpr double kBeat = 60.0 / 96.0;
constexpr int kBeatsPerBar = 4;
constexpr double kBar = kBeat * kBeatsPerBar;
constexpr int kBars = 32;

// MIDI note numbers.
enum : int { G4 = 67, A4 = 69, B4 = 71, C5 = 72, D5 = 74, E5 = 76, F5 = 77, G5 = 79, A5 = 81, B5 = 83, C6 = 84 };

struct Chord {
  int root;                 // bass note
  std::array<int, 3> pad;   // voiced around middle C so the changes move little
};
constexpr Chord kC{48, {60, 64, 67}};
constexpr Chord kAm{45, {57, 60, 64}};
constexpr Chord kF{41, {57, 60, 65}};
constexpr Chord kG{43, {55, 59, 62}};
constexpr Chord kEm{40, {55, 59, 64}};

// One chord a bar: intro, A, B, A again, outro.
constexpr std::array<Chord, kBars> kChords{
    kC, kAm, kF, kG,                          // intro, no melody
    kC, kAm, kF, kG, kC, kAm, kF, kG,         // A
    kF, kG, kEm, kAm, kF, kG, kC, kC,         // B
    kC, kAm, kF, kG, kC, kAm, kF, kG,         // A again, with its own last bar
    kF, kG, kC, kC};                          // outro

struct MelodyNote {
  int bar;  // from 0
  double beat;
  double beats;
  int note;
};

// A 8-bar phrase over C Am F G C Am F G, repeated at bar 4 and bar 20.
constexpr MelodyNote kPhraseA[] = {
    {0, 0, 1.5, E5}, {0, 1.5, 0.5, D5}, {0, 2, 1, C5},   {0, 3, 1, G4},
    {1, 0, 1.5, A4}, {1, 1.5, 0.5, C5}, {1, 2, 2, E5},
    {2, 0, 1, F5},   {2, 1, 0.5, E5},   {2, 1.5, 0.5, D5}, {2, 2, 1, C5}, {2, 3, 1, A4},
    {3, 0, 1, B4},   {3, 1, 1, D5},     {3, 2, 2, G5},
    {4, 0, 1.5, E5}, {4, 1.5, 0.5, D5}, {4, 2, 1, C5},   {4, 3, 1, E5},
    {5, 0, 1.5, A5}, {5, 1.5, 0.5, G5}, {5, 2, 2, E5},
    {6, 0, 1, F5},   {6, 1, 1, A5},     {6, 2, 0.5, G5}, {6, 2.5, 0.5, F5}, {6, 3, 1, E5},
};
// Last bar of the first A: hangs on D, leading into B.
constexpr MelodyNote kEndA1[] = {{7, 0, 3, D5}};
// Last bar of the second A: steps down to G, leading into the outro.
constexpr MelodyNote kEndA2[] = {{7, 0, 1, D5}, {7, 1, 1, B4}, {7, 2, 2, G4}};
// Over F G Em Am F G C C, from bar 12.
constexpr MelodyNote kPhraseB[] = {
    {0, 0, 1, A5},   {0, 1, 1, G5},     {0, 2, 1, F5},   {0, 3, 1, C5},
    {1, 0, 1.5, D5}, {1, 1.5, 0.5, E5}, {1, 2, 1, D5},   {1, 3, 1, B4},
    {2, 0, 1, E5},   {2, 1, 1, G5},     {2, 2, 2, B5},
    {3, 0, 1.5, A5}, {3, 1.5, 0.5, G5}, {3, 2, 1, E5},   {3, 3, 1, C5},
    {4, 0, 1, F5},   {4, 1, 1, A5},     {4, 2, 1.5, C6}, {4, 3.5, 0.5, A5},
    {5, 0, 1.5, G5}, {5, 1.5, 0.5, F5}, {5, 2, 1, D5},   {5, 3, 1, B4},
    {6, 0, 1, C5},   {6, 1, 1, E5},     {6, 2, 2, G5},
    {7, 0, 3, C5},
};
// Over F G C C, from bar 28; the last note is short so the tail dies out before the end.
constexpr MelodyNote kOutro[] = {
    {0, 0, 2, A4}, {0, 2, 2, C5}, {1, 0, 2, B4}, {1, 2, 2, D5}, {2, 0, 4, E5}, {3, 0, 2, C5},
};

const Instrument kPad{.partials = {{1.0, 1.0}, {2.0, 0.22}, {3.0, 0.06}},
                      .attack = 0.6,
                      .release = 1.0,
                      .detune = 0.0015};
const Instrument kBass{.partials = {{1.0, 1.0}, {2.0, 0.3}}, .attack = 0.03, .decay = 0.6, .sustain = 0.55, .release = 0.3};
const Instrument kLead{.partials = {{1.0, 1.0}, {2.0, 0.3}, {3.0, 0.1}, {4.0, 0.04}},
                       .attack = 0.04,
                       .decay = 0.35,
                       .sustain = 0.6,
                       .release = 0.25,
                       .vibratoHz = 5.0,
                       .vibratoDepth = 0.002};
const Instrument kBell{.partials = {{1.0, 1.0, 0.0}, {2.0, 0.45, 2.0}, {3.0, 0.2, 4.0}, {4.2, 0.08, 6.0}},
                       .attack = 0.004,
                       .decay = 0.45,
                       .sustain = 0.0,
                       .release = 0.2};

void PlayPhrase(Synth& synth, std::span<const MelodyNote> phrase, int fromBar, double gain) {
  for (const MelodyNote& n : phrase) {
    synth.Note(kLead, (fromBar + n.bar) * kBar + n.beat * kBeat, n.beats * kBeat * 0.92, Synth::Frequency(n.note), gain);
  }
}

void PlayChords(Synth& synth) {
  for (int bar = 0; bar < kBars; ++bar) {
    const Chord& chord = kChords[bar];
    const bool last = bar == kBars - 1;
    // The final chord is held half a bar so its release ends before the loop point.
    const double held = last ? 2 * kBeat : kBar;
    for (int note : chord.pad) synth.Note(kPad, bar * kBar, held, Synth::Frequency(note), 0.09);
    synth.Note(kBass, bar * kBar, 1.75 * kBeat, Synth::Frequency(chord.root), 0.28);
    if (!last) synth.Note(kBass, bar * kBar + 2 * kBeat, 1.5 * kBeat, Synth::Frequency(chord.root), 0.22);
  }
}

// Eighth notes over the chord an octave up, only in the middle sections.
void PlayArpeggio(Synth& synth) {
  constexpr int kPattern[8] = {0, 1, 2, 1, 0, 2, 1, 2};
  for (int bar = 12; bar < 28; ++bar) {
    for (int step = 0; step < 8; ++step) {
      const int note = kChords[bar].pad[kPattern[step]] + 12;
      synth.Note(kBell, bar * kBar + step * kBeat / 2, kBeat / 2, Synth::Frequency(note), step % 2 ? 0.035 : 0.05);
    }
  }
}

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
  for (int i = 0; i < 4; ++i) synth.Note(kBell, i * 0.09, 1.0, Synth::Frequency(kRun[i]), 1.0);
  const Instrument swell{.partials = {{1.0, 1.0}, {2.0, 0.2}}, .attack = 0.08, .release = 0.6, .detune = 0.002};
  for (int note : {C5, E5, G5}) synth.Note(swell, 0.36, 0.6, Synth::Frequency(note), 0.35);
  return synth.Finish(0.7);
}

std::vector<float> GameSounds::Music() {
  Synth synth(kSampleRate, kBars * kBar);
  PlayChords(synth);
  PlayArpeggio(synth);
  PlayPhrase(synth, kPhraseA, 4, 0.2);
  PlayPhrase(synth, kEndA1, 4, 0.2);
  PlayPhrase(synth, kPhraseB, 12, 0.2);
  PlayPhrase(synth, kPhraseA, 20, 0.2);
  PlayPhrase(synth, kEndA2, 20, 0.2);
  PlayPhrase(synth, kOutro, 28, 0.18);
  return synth.Finish(0.6);
}

}  // namespace tf::sounds
