/*
 * Adds tones and filtered noise into a bus of doubles, which Finish scales to floats. Each sound
 * advances its running state from its own first sample but writes only inside [from_, to_), so
 * synths with disjoint windows can fill one bus in parallel. Finish reads the whole bus, not just
 * the window, so it has to wait for every writer. Sine and Exp supply the waveforms, envelopes and
 * fall-offs.
 */
#include "tools/sounds/Synth.h"

#include <algorithm>
#include <cmath>

namespace tf::sounds {
namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kLn2 = 0.69314718055994530942;

// Twelve-tone ratios 2^(k/12), written out so no pow() is needed.
constexpr double kSemitone[12] = {1.0,
                                  1.0594630943592953,
                                  1.1224620483093730,
                                  1.1892071150027210,
                                  1.2599210498948732,
                                  1.3348398541700344,
                                  1.4142135623730951,
                                  1.4983070768766815,
                                  1.5874010519681994,
                                  1.6817928305074290,
                                  1.7817974362806785,
                                  1.8877486253633870};
}  // namespace

Synth::Synth(int sampleRate, double seconds)
    : sampleRate_(sampleRate), own_(static_cast<size_t>(std::llround(seconds * sampleRate)), 0.0), mix_(own_), to_(own_.size()) {}

Synth::Synth(int sampleRate, std::span<double> bus, std::size_t from, std::size_t to)
    : sampleRate_(sampleRate), mix_(bus), from_(std::min(from, bus.size())), to_(std::min(to, bus.size())) {}

double Synth::Frequency(int midiNote) {
  const int fromA = midiNote - 69;
  // Rounds down for negative distances too, which keeps the table index within 0..11. Note 60 is 9
  // below A: octave -1, index 3, so 440 * 1.1892 / 2 = 261.63 Hz.
  const int octave = fromA >= 0 ? fromA / 12 : -((11 - fromA) / 12);
  return std::ldexp(440.0 * kSemitone[fromA - octave * 12], octave);
}

double Synth::Sine(double cycles) {
  double x = cycles - std::floor(cycles);  // 0..1
  // Fold onto -1/4..1/4 of a turn, where the series converges fast.
  if (x > 0.5) x -= 1.0;
  // Mirroring about the crest keeps the sine: 0.4 of a turn becomes 0.1, and 0.7, already moved to
  // -0.3, becomes -0.2.
  if (x > 0.25) x = 0.5 - x;
  if (x < -0.25) x = -0.5 - x;
  const double r = 2.0 * kPi * x;
  const double r2 = r * r;
  double term = r;
  double sum = r;
  for (int n = 1; n <= 7; ++n) {
    // Each term comes from the one before, so no power or factorial is computed; the series ends
    // at r^15.
    term *= -r2 / ((2.0 * n) * (2.0 * n + 1.0));
    sum += term;
  }
  return sum;
}

double Synth::Exp(double x) {
  if (x < -700.0) return 0.0;
  // e^x = 2^k * e^f with |f| <= ln2 / 2.
  const double k = std::floor(x / kLn2 + 0.5);
  // For x = -1, k is -1 and f is about -0.307; the series gives 0.736, and halving that gives
  // 0.368.
  const double f = x - k * kLn2;
  double term = 1.0;
  double sum = 1.0;
  for (int n = 1; n <= 14; ++n) {
    term *= f / n;
    sum += term;
  }
  return std::ldexp(sum, static_cast<int>(k));
}

double Synth::Envelope(const Instrument& instrument, double t, double duration) {
  // Half a cosine wave: 0 at t = 0, 0.5 halfway and 1 at the end of the attack. With an attack of
  // 0 the test fails from the start, so nothing is divided by zero.
  const double rise = t < instrument.attack ? 0.5 - 0.5 * Sine(t / (2.0 * instrument.attack) + 0.25) : 1.0;
  double level = rise;
  if (instrument.decay > 0.0 && t > instrument.attack) {
    level = instrument.sustain + (1.0 - instrument.sustain) * Exp(-(t - instrument.attack) / instrument.decay);
  }
  if (t > duration) {
    const double into = (t - duration) / instrument.release;
    // The release multiplies the level reached so far, so a note shorter than its attack fades
    // from where it is instead of jumping to full level.
    level *= into >= 1.0 ? 0.0 : 0.5 + 0.5 * Sine(into / 2.0 + 0.25);
  }
  return level;
}

void Synth::Note(const Instrument& instrument, double start, double duration, double frequency, double gain) {
  const double rate = sampleRate_;
  // Rounding up means that no sample before the start is used. `last` is exclusive and also stops
  // at the end of the window.
  const auto first = static_cast<long long>(std::ceil(start * rate));
  const auto last = std::min(static_cast<long long>(to_),
                             static_cast<long long>(std::floor((start + duration + instrument.release) * rate)));
  if (last <= static_cast<long long>(from_)) return;  // wholly before the window
  std::vector<double> copies{1.0};
  if (instrument.detune > 0.0) copies = {1.0 - instrument.detune, 1.0 + instrument.detune};
  std::vector<double> amplitude(instrument.partials.size());
  std::vector<double> fallOff(instrument.partials.size());
  for (size_t p = 0; p < instrument.partials.size(); ++p) {
    // Dividing by the number of copies keeps a detuned note from being louder than a plain one.
    amplitude[p] = instrument.partials[p].gain * gain / static_cast<double>(copies.size());
    fallOff[p] = Exp(-instrument.partials[p].decayPerSecond / rate);
  }
  double phase = 0.0;  // cycles of the fundamental, summed so vibrato bends it smoothly
  // Starts at the note's beginning even when the window opens later, since phase and amplitude are
  // running values. Jumping ahead with a formula would round differently and break the match
  // between stretches.
  for (long long i = std::max(first, 0LL); i < last; ++i) {
    const double t = static_cast<double>(i) / rate - start;
    double bend = 1.0;
    if (instrument.vibratoDepth > 0.0) bend += instrument.vibratoDepth * Sine(instrument.vibratoHz * t);
    if (instrument.glide > 0.0) bend *= 1.0 + instrument.glide * Exp(-t / instrument.glideTime);
    const bool written = static_cast<size_t>(i) >= from_;  // before the window: only the phase moves on
    double value = 0.0;
    for (size_t p = 0; p < instrument.partials.size(); ++p) {
      if (written) {
        for (double copy : copies) value += amplitude[p] * Sine(phase * instrument.partials[p].ratio * copy);
      }
      // Stays outside the `written` test: otherwise a partial would enter a later window at its
      // starting strength.
      amplitude[p] *= fallOff[p];
    }
    if (written) mix_[static_cast<size_t>(i)] += value * Envelope(instrument, t, duration);
    // Moves on after the sample is made, so the first one has phase 0 and this bend acts from the
    // next sample.
    phase += frequency * bend / rate;
  }
}

void Synth::Noise(double start, double duration, double gain, double decay, std::uint32_t seed) {
  AddNoise(start, duration, gain, decay, seed, false);
}

void Synth::Hiss(double start, double duration, double gain, double decay, std::uint32_t seed) {
  AddNoise(start, duration, gain, decay, seed, true);
}

void Synth::AddNoise(double start, double duration, double gain, double decay, std::uint32_t seed, bool highs) {
  const double rate = sampleRate_;
  const auto first = static_cast<long long>(std::ceil(start * rate));
  const auto last = std::min(static_cast<long long>(to_), static_cast<long long>((start + duration) * rate));
  if (last <= static_cast<long long>(from_)) return;
  // Xorshift never leaves a state of 0, so seed 0 is replaced by 1 and sounds the same as seed 1.
  std::uint32_t state = seed ? seed : 1u;
  double smooth = 0.0;
  for (long long i = std::max(first, 0LL); i < last; ++i) {
    state ^= state << 13;  // xorshift32
    state ^= state >> 17;
    state ^= state << 5;
    const double white = static_cast<double>(state) / 2147483648.0 - 1.0;
    // A one-pole low-pass: each step closes 35% of the gap to the white value. What it leaves out,
    // white - smooth, is the part Hiss uses.
    smooth += 0.35 * (white - smooth);
    // Skipping comes after the generator and filter have moved on, so a later window picks up the
    // same noise sequence.
    if (static_cast<size_t>(i) < from_) continue;
    const double t = static_cast<double>(i) / rate - start;
    // Eight samples in and sixteen out, so even the transient has no step at its edges.
    const double edge = std::min({1.0, t * rate / 8.0, (duration - t) * rate / 16.0});
    mix_[static_cast<size_t>(i)] += gain * (highs ? white - smooth : smooth) * Exp(-t / decay) * edge;
  }
}

std::vector<float> Synth::Finish(double peak) const {
  double loudest = 0.0;
  for (double v : mix_) loudest = std::max(loudest, std::fabs(v));
  // The peak is measured by magnitude: a loudest value of -2 with a peak of 0.9 gives a scale of
  // 0.45. The zero test avoids dividing by 0 on a silent or empty bus.
  const double scale = loudest > 0.0 ? peak / loudest : 0.0;
  std::vector<float> out(mix_.size());
  std::transform(mix_.begin(), mix_.end(), out.begin(), [scale](double v) { return static_cast<float>(v * scale); });
  return out;
}

}  // namespace tf::sounds
