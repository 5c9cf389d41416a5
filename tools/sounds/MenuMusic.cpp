#include "tools/sounds/MenuMusic.h"

#include <algorithm>
#include <array>
#include <span>

#include "tools/sounds/Score.h"
#include "tools/sounds/Synth.h"

namespace tf::sounds {
namespace {

using Instrument = Synth::Instrument;

constexpr double kBeat = 60.0 / 92.0;
constexpr double kBar = 4 * kBeat;
// Silence before the first note: the codec spreads a little noise up to a block (64 ms) ahead
// of a sound, which must not reach the very first samples.
constexpr double kLeadIn = 0.25;
constexpr int kBlockBars = 8;  // every section is one or more blocks of eight bars
// Fixed, not the machine's core count: the samples never depend on it anyway (Score), and the
// time a build takes should not either.
constexpr int kRenderThreads = 8;

// MIDI note numbers.
enum : int {
  G4 = 67, A4 = 69, B4 = 71, C5 = 72, D5 = 74, E5 = 76, F5 = 77, G5 = 79, A5 = 81, B5 = 83, C6 = 84, D6 = 86
};

struct Chord {
  int root;                // bass note
  std::array<int, 3> pad;  // voiced around middle C so the changes move little
};
constexpr Chord kC{48, {60, 64, 67}};
constexpr Chord kAm{45, {57, 60, 64}};
constexpr Chord kF{41, {57, 60, 65}};
constexpr Chord kG{43, {55, 59, 62}};
constexpr Chord kEm{40, {55, 59, 64}};
constexpr Chord kDm{38, {57, 62, 65}};

using Progression = std::array<Chord, kBlockBars>;  // one chord a bar
constexpr Progression kVerse{kC, kAm, kF, kG, kC, kAm, kF, kG};
constexpr Progression kChorus{kF, kG, kEm, kAm, kF, kG, kC, kC};
constexpr Progression kBridgeIn{kAm, kEm, kF, kC, kDm, kAm, kF, kG};
constexpr Progression kBridgeOut{kAm, kEm, kF, kC, kDm, kF, kG, kG};
constexpr Progression kClimb{kC, kG, kAm, kEm, kF, kC, kDm, kG};
constexpr Progression kEnding{kF, kG, kC, kC, kF, kG, kC, kC};

struct MelodyNote {
  int bar;  // within the block
  double beat;
  double beats;
  int note;
};
using Phrase = std::span<const MelodyNote>;

// --- the melodies: A, B and C share the dotted quarter and eighth of A's first bar ----------

// Bars 0..6 over the verse; an ending fills bar 7.
constexpr MelodyNote kPhraseA[] = {
    {0, 0, 1.5, E5}, {0, 1.5, 0.5, D5}, {0, 2, 1, C5},     {0, 3, 1, G4},
    {1, 0, 1.5, A4}, {1, 1.5, 0.5, C5}, {1, 2, 2, E5},
    {2, 0, 1, F5},   {2, 1, 0.5, E5},   {2, 1.5, 0.5, D5}, {2, 2, 1, C5}, {2, 3, 1, A4},
    {3, 0, 1, B4},   {3, 1, 1, D5},     {3, 2, 2, G5},
    {4, 0, 1.5, E5}, {4, 1.5, 0.5, D5}, {4, 2, 1, C5},     {4, 3, 1, E5},
    {5, 0, 1.5, A5}, {5, 1.5, 0.5, G5}, {5, 2, 2, E5},
    {6, 0, 1, F5},   {6, 1, 1, A5},     {6, 2, 0.5, G5},   {6, 2.5, 0.5, F5}, {6, 3, 1, E5},
};
constexpr MelodyNote kEndAAgain[] = {{7, 0, 1, B4}, {7, 1, 1, D5}, {7, 2, 1, F5}, {7, 3, 1, D5}};  // back to A
constexpr MelodyNote kEndAToB[] = {{7, 0, 3, D5}};                                              // hangs on D
constexpr MelodyNote kEndADown[] = {{7, 0, 1, D5}, {7, 1, 1, B4}, {7, 2, 2, G4}};               // into the bridge

// Bars 0..6 over the chorus.
constexpr MelodyNote kPhraseB[] = {
    {0, 0, 1, A5},   {0, 1, 1, G5},     {0, 2, 1, F5},     {0, 3, 1, C5},
    {1, 0, 1.5, D5}, {1, 1.5, 0.5, E5}, {1, 2, 1, D5},     {1, 3, 1, B4},
    {2, 0, 1, E5},   {2, 1, 1, G5},     {2, 2, 2, B5},
    {3, 0, 1.5, A5}, {3, 1.5, 0.5, G5}, {3, 2, 1, E5},     {3, 3, 1, C5},
    {4, 0, 1, F5},   {4, 1, 1, A5},     {4, 2, 1.5, C6},   {4, 3.5, 0.5, A5},
    {5, 0, 1.5, G5}, {5, 1.5, 0.5, F5}, {5, 2, 1, D5},     {5, 3, 1, B4},
    {6, 0, 1, C5},   {6, 1, 1, E5},     {6, 2, 2, G5},
};
constexpr MelodyNote kEndBRest[] = {{7, 0, 3, C5}};
constexpr MelodyNote kEndBOn[] = {{7, 0, 2, C5}, {7, 2, 2, D5}};  // up to A's first E

// Over the climb (C G Am Em F C Dm G), the brightest: it reaches D6.
constexpr MelodyNote kPhraseC[] = {
    {0, 0, 1, G5},   {0, 1, 0.5, E5},   {0, 1.5, 0.5, G5}, {0, 2, 2, C6},
    {1, 0, 1, B5},   {1, 1, 1, G5},     {1, 2, 1, D5},     {1, 3, 1, G5},
    {2, 0, 1.5, A5}, {2, 1.5, 0.5, G5}, {2, 2, 1, E5},     {2, 3, 1, C5},
    {3, 0, 1, B4},   {3, 1, 1, E5},     {3, 2, 2, G5},
    {4, 0, 1, A5},   {4, 1, 0.5, G5},   {4, 1.5, 0.5, F5}, {4, 2, 1, A5}, {4, 3, 1, C6},
    {5, 0, 1.5, G5}, {5, 1.5, 0.5, E5}, {5, 2, 2, C5},
    {6, 0, 1, D5},   {6, 1, 1, F5},     {6, 2, 1, A5},     {6, 3, 1, F5},
};
constexpr MelodyNote kEndCAgain[] = {{7, 0, 2, G5}, {7, 2, 1, B5}, {7, 3, 1, D6}};
constexpr MelodyNote kEndCRest[] = {{7, 0, 3, G5}};

// The bridge: A's first bar turned to A minor, in longer notes.
constexpr MelodyNote kBridgeHead[] = {
    {0, 0, 1.5, E5}, {0, 1.5, 0.5, D5}, {0, 2, 2, C5},
    {1, 0, 1.5, B4}, {1, 1.5, 0.5, C5}, {1, 2, 2, G5},
    {2, 0, 1.5, A5}, {2, 1.5, 0.5, G5}, {2, 2, 2, F5},
    {3, 0, 3, E5},   {3, 3, 1, G5},
    {4, 0, 1.5, F5}, {4, 1.5, 0.5, E5}, {4, 2, 2, D5},
};
constexpr MelodyNote kBridgeInTail[] = {
    {5, 0, 1.5, C5}, {5, 1.5, 0.5, B4}, {5, 2, 2, A4}, {6, 0, 1, A4}, {6, 1, 1, C5}, {6, 2, 2, F5}, {7, 0, 3, D5},
};
constexpr MelodyNote kBridgeOutTail[] = {
    {5, 0, 1.5, A5}, {5, 1.5, 0.5, G5}, {5, 2, 2, F5}, {6, 0, 2, D5}, {6, 2, 2, G5},
    {7, 0, 2, B4},   {7, 2, 1, D5},     {7, 3, 1, F5},  // climbs into C's first G
};

// The intro's bells hint at A; the outro's last bars step down to the tonic.
constexpr MelodyNote kHint[] = {
    {4, 0, 1.5, E5}, {4, 1.5, 0.5, D5}, {4, 2, 2, C5}, {5, 0, 4, A4},
    {6, 0, 1.5, F5}, {6, 1.5, 0.5, E5}, {6, 2, 2, D5}, {7, 0, 2, B4}, {7, 2, 2, D5},
};
constexpr std::span<const MelodyNote> kPhraseAHead{kPhraseA, 15};  // bars 0..3
constexpr MelodyNote kFarewell[] = {
    {0, 0, 2, A4}, {0, 2, 2, C5}, {1, 0, 2, B4}, {1, 2, 2, D5}, {2, 0, 4, E5}, {3, 0, 2, C5},
    {4, 0, 2, A4}, {4, 2, 2, C5}, {5, 0, 2, B4}, {5, 2, 2, D5}, {6, 0, 3, C5},
};

// --- the instruments ------------------------------------------------------------------------

const Instrument kPad{.partials = {{1.0, 1.0}, {2.0, 0.22}, {3.0, 0.06}}, .attack = 0.6, .release = 1.0, .detune = 0.0015};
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
const Instrument kPluck{.partials = {{1.0, 1.0, 3.0}, {2.0, 0.5, 6.0}, {3.0, 0.25, 10.0}, {4.0, 0.12, 14.0}},
                        .attack = 0.003,
                        .decay = 0.18,
                        .sustain = 0.0,
                        .release = 0.1};
const Instrument kKick{.partials = {{1.0, 1.0}}, .attack = 0.002, .decay = 0.12, .sustain = 0.0, .release = 0.08,
                       .glide = 1.5, .glideTime = 0.025};
const Instrument kSnareBody{.partials = {{1.0, 1.0, 8.0}, {1.6, 0.5, 12.0}}, .attack = 0.001, .decay = 0.06,
                            .sustain = 0.0, .release = 0.04};

// --- the form -------------------------------------------------------------------------------

enum class Voice { kLead, kBells };

// Eight bars and what plays in them; a gain of 0 leaves an instrument out.
struct Block {
  const Progression* chords;
  std::array<Phrase, 3> melody{};
  Voice voice = Voice::kLead;
  double lead = 0.2;
  Phrase chime{};  // a line for the bells beside the melody, an octave up
  double chimeGain = 0.16;
  int bellSteps = 0;  // bells over the chord: 0 none, 4 quarters, 8 eighths a bar
  double bells = 0.0;
  double counter = 0.0;  // the plucked off-beat line
  double hats = 0.0;
  int hatsFrom = 0;  // the bar the hats come in
  double kick = 0.0;
  double snare = 0.0;
  bool fill = false;  // a drum fill in the last bar, into the next section
  double pads = 1.0;
  double bass = 1.0;
  int layersUntil = kBlockBars;  // the bar from which only pads, bass and melody go on
};

const Block kForm[] = {
    // intro: the pads come up, the bells hint at the melody, the hats join halfway
    {.chords = &kVerse, .melody = {kHint}, .voice = Voice::kBells, .lead = 0.18, .bellSteps = 8, .bells = 0.08,
     .hats = 0.5, .hatsFrom = 4, .pads = 0.8, .bass = 0.4},
    // A
    {.chords = &kVerse, .melody = {kPhraseA, kEndAAgain}, .hats = 1.0, .kick = 1.0},
    {.chords = &kVerse, .melody = {kPhraseA, kEndAToB}, .bellSteps = 4, .bells = 0.03, .hats = 1.0, .kick = 1.0, .fill = true},
    // B
    {.chords = &kChorus, .melody = {kPhraseB, kEndBRest}, .bellSteps = 8, .bells = 0.04, .hats = 1.0, .kick = 1.0, .snare = 0.6},
    {.chords = &kChorus, .melody = {kPhraseB, kEndBOn}, .bellSteps = 8, .bells = 0.04, .counter = 0.5, .hats = 1.0, .kick = 1.0,
     .snare = 0.6},
    // A'
    {.chords = &kVerse, .melody = {kPhraseA, kEndAAgain}, .bellSteps = 4, .bells = 0.035, .counter = 1.0, .hats = 1.0,
     .kick = 1.0, .snare = 1.0},
    {.chords = &kVerse, .melody = {kPhraseA, kEndADown}, .bellSteps = 4, .bells = 0.035, .counter = 1.0, .hats = 1.0,
     .kick = 1.0, .snare = 1.0, .fill = true},
    // bridge: A minor, no drums at first, then the hats and the pluck build back up
    {.chords = &kBridgeIn, .melody = {kBridgeHead, kBridgeInTail}, .lead = 0.15, .pads = 1.1, .bass = 0.8},
    {.chords = &kBridgeOut, .melody = {kBridgeHead, kBridgeOutTail}, .lead = 0.18, .bellSteps = 4, .bells = 0.03,
     .counter = 0.5, .hats = 0.6, .hatsFrom = 4, .fill = true, .pads = 1.1, .bass = 0.8},
    // C: the whole band
    {.chords = &kClimb, .melody = {kPhraseC, kEndCAgain}, .bellSteps = 8, .bells = 0.05, .counter = 1.0, .hats = 1.0,
     .kick = 1.0, .snare = 1.0},
    {.chords = &kClimb, .melody = {kPhraseC, kEndCAgain}, .bellSteps = 8, .bells = 0.05, .counter = 1.0, .hats = 1.2,
     .kick = 1.0, .snare = 1.0},
    {.chords = &kClimb, .melody = {kPhraseC, kEndCRest}, .bellSteps = 8, .bells = 0.05, .counter = 1.0, .hats = 1.2,
     .kick = 1.0, .snare = 1.0, .fill = true},
    // B'
    {.chords = &kChorus, .melody = {kPhraseB, kEndBRest}, .bellSteps = 8, .bells = 0.045, .counter = 0.5, .hats = 1.0,
     .kick = 1.0, .snare = 0.6},
    {.chords = &kChorus, .melody = {kPhraseB, kEndBOn}, .bellSteps = 8, .bells = 0.045, .counter = 0.5, .hats = 1.0,
     .kick = 1.0, .snare = 0.6},
    // A''
    {.chords = &kVerse, .melody = {kPhraseA, kEndAAgain}, .bellSteps = 4, .bells = 0.035, .counter = 1.0, .hats = 1.0,
     .kick = 1.0, .snare = 1.0},
    {.chords = &kVerse, .melody = {kPhraseA, kEndAAgain}, .bellSteps = 4, .bells = 0.035, .counter = 1.0, .hats = 1.0,
     .kick = 1.0, .snare = 1.0},
    // outro: A's head, the bells' hint again, then the pads alone to the end
    {.chords = &kVerse, .melody = {kPhraseAHead}, .lead = 0.17, .chime = kHint, .bellSteps = 4, .bells = 0.03, .counter = 0.5,
     .hats = 0.5, .kick = 0.5},
    {.chords = &kEnding, .melody = {kFarewell}, .lead = 0.15, .bellSteps = 4, .bells = 0.03, .counter = 0.3, .pads = 0.9,
     .bass = 0.8, .layersUntil = 6},
};
constexpr int kBars = static_cast<int>(std::size(kForm)) * kBlockBars;

// --- the parts ------------------------------------------------------------------------------

double At(int bar, double beat) { return kLeadIn + bar * kBar + beat * kBeat; }

std::uint32_t Seed(int bar, int step, std::uint32_t kind) { return (static_cast<std::uint32_t>(bar) * 64u + step) * 4u + kind + 1u; }

void PlayLine(Score& score, Phrase phrase, Voice voice, double gain, int firstBar) {
  for (const MelodyNote& n : phrase) {
    const double start = At(firstBar + n.bar, n.beat);
    if (voice == Voice::kLead) {
      score.Note(kLead, start, n.beats * kBeat * 0.92, Synth::Frequency(n.note), gain);
    } else {
      score.Note(kBell, start, n.beats * kBeat, Synth::Frequency(n.note + 12), gain);
    }
  }
}

void PlayMelody(Score& score, const Block& block, int firstBar) {
  for (const Phrase& phrase : block.melody) PlayLine(score, phrase, block.voice, block.lead, firstBar);
  PlayLine(score, block.chime, Voice::kBells, block.chimeGain, firstBar);
}

// Pads and bass, one chord a bar; the very last bar is held only half a bar, so the piece ends
// on silence.
void PlayChord(Score& score, const Block& block, const Chord& chord, int bar, double rise) {
  const bool last = bar == kBars - 1;
  const double held = last ? 2 * kBeat : kBar;
  for (int note : chord.pad) score.Note(kPad, At(bar, 0), held, Synth::Frequency(note), 0.09 * block.pads * rise);
  const bool bridge = block.chords == &kBridgeIn || block.chords == &kBridgeOut;
  score.Note(kBass, At(bar, 0), (bridge || last ? 3.5 : 1.75) * kBeat, Synth::Frequency(chord.root), 0.28 * block.bass);
  if (!bridge && !last) score.Note(kBass, At(bar, 2), 1.5 * kBeat, Synth::Frequency(chord.root), 0.22 * block.bass);
}

void PlayBells(Score& score, const Block& block, const Chord& chord, int bar) {
  constexpr int kPattern[8] = {0, 1, 2, 1, 0, 2, 1, 2};
  const double step = 4.0 / block.bellSteps;
  for (int k = 0; k < block.bellSteps; ++k) {
    const int note = chord.pad[kPattern[k % 8]] + 24;
    score.Note(kBell, At(bar, k * step), step * kBeat, Synth::Frequency(note), block.bells * (k % 2 ? 0.7 : 1.0));
  }
}

void PlayCounter(Score& score, const Block& block, const Chord& chord, int bar) {
  const int line[4] = {chord.pad[1] + 12, chord.pad[2] + 12, chord.pad[0] + 24, chord.pad[2] + 12};
  for (int k = 0; k < 4; ++k) {
    score.Note(kPluck, At(bar, k + 0.5), 0.4 * kBeat, Synth::Frequency(line[k]), 0.07 * block.counter);
  }
}

void PlayDrums(Score& score, const Block& block, int bar, bool fill) {
  for (int k = 0; k < 8; ++k) {
    const double beat = k * 0.5;
    if (fill && beat >= 2.0) break;  // the fill takes the last two beats
    score.Hiss(At(bar, beat), 0.08, 0.12 * block.hats * (k % 2 ? 0.6 : 1.0), 0.03, Seed(bar, k, 0));
  }
  for (int beat = 0; beat < 4; ++beat) {
    if (block.kick > 0.0 && beat % 2 == 0) score.Note(kKick, At(bar, beat), 0.1, 55.0, 0.35 * block.kick);
    if (block.snare > 0.0 && beat % 2 == 1) {
      score.Noise(At(bar, beat), 0.14, 0.14 * block.snare, 0.05, Seed(bar, beat, 1));
      score.Note(kSnareBody, At(bar, beat), 0.05, 190.0, 0.07 * block.snare);
    }
  }
  if (!fill) return;
  // Sixteenths rising over the last two beats, a snare on the last eighth.
  for (int k = 0; k < 8; ++k) {
    score.Hiss(At(bar, 2.0 + k * 0.25), 0.06, 0.06 + 0.012 * k, 0.025, Seed(bar, 8 + k, 2));
  }
  score.Noise(At(bar, 3.5), 0.14, 0.12, 0.05, Seed(bar, 16, 3));
}

void PlayBlock(Score& score, const Block& block, int firstBar, bool isIntro) {
  for (int b = 0; b < kBlockBars; ++b) {
    const int bar = firstBar + b;
    const Chord& chord = (*block.chords)[b];
    PlayChord(score, block, chord, bar, isIntro ? 0.6 + 0.05 * b : 1.0);
    if (b >= block.layersUntil) continue;
    if (block.bellSteps > 0) PlayBells(score, block, chord, bar);
    if (block.counter > 0.0) PlayCounter(score, block, chord, bar);
    if (block.hats > 0.0 && b >= block.hatsFrom) PlayDrums(score, block, bar, block.fill && b == kBlockBars - 1);
  }
  PlayMelody(score, block, firstBar);
}

}  // namespace

double MenuMusic::Seconds() { return kLeadIn + kBars * kBar; }

std::vector<float> MenuMusic::Render() {
  Score score(kSampleRate, Seconds());
  for (std::size_t i = 0; i < std::size(kForm); ++i) {
    PlayBlock(score, kForm[i], static_cast<int>(i) * kBlockBars, i == 0);
  }
  return score.Render(0.6, kRenderThreads);
}

}  // namespace tf::sounds
