#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace tf::sounds {

// A mono mix bus that notes are added into. Everything is plain double arithmetic with our own
// sine and exponential (no libm), so the same score gives the same samples on every build.
// Times are in seconds from the start of the buffer; a note that runs past the end is cut.
// A synth may also write a window of a bus it shares with others (one thread each): every
// sound still runs from its own start, so each sample comes out exactly as a synth of the
// whole bus makes it.
class Synth {
 public:
  // One sine of a tone: `ratio` times the note's frequency, with its own extra fall-off
  // (per second; bells lose their upper partials first).
  struct Partial {
    double ratio = 1.0;
    double gain = 1.0;
    double decayPerSecond = 0.0;
  };
  // How a note sounds. The envelope rises over `attack` (a smooth S, never a step), falls
  // towards `sustain` with time constant `decay` (0: stays at 1), and after the note's
  // duration fades out over `release`, so every note starts and ends at exactly 0.
  struct Instrument {
    std::vector<Partial> partials{Partial{}};
    double attack = 0.01;
    double decay = 0.0;
    double sustain = 1.0;
    double release = 0.1;
    double detune = 0.0;  // > 0: two copies at (1 - detune) and (1 + detune), a soft chorus
    double vibratoHz = 0.0;
    double vibratoDepth = 0.0;  // fraction of the frequency
    double glide = 0.0;         // > 0: starts at (1 + glide) times its pitch, falling to it...
    double glideTime = 0.0;     // ...with this time constant (drums)
  };

  Synth(int sampleRate, double seconds);
  // Writes only samples [from, to) of `bus`, which outlives the synth.
  Synth(int sampleRate, std::span<double> bus, std::size_t from, std::size_t to);

  // Adds a note of `duration` seconds (its release comes after that) at `frequency` Hz.
  void Note(const Instrument& instrument, double start, double duration, double frequency, double gain);
  // Adds low-passed noise that falls off with time constant `decay` seconds.
  void Noise(double start, double duration, double gain, double decay, std::uint32_t seed);
  // The same with only the highs of the noise (a hi-hat's hiss, a shaker).
  void Hiss(double start, double duration, double gain, double decay, std::uint32_t seed);

  // The mix scaled so that its loudest sample is `peak` (a silent mix stays silent).
  std::vector<float> Finish(double peak) const;

  int sampleRate() const { return sampleRate_; }

  // Equal temperament from A4 = 440 Hz (MIDI 69).
  static double Frequency(int midiNote);
  // sin(2 pi cycles) and e^x, deterministic and accurate to about 1e-9 over the ranges used.
  static double Sine(double cycles);
  static double Exp(double x);

 private:
  static double Envelope(const Instrument& instrument, double t, double duration);
  void AddNoise(double start, double duration, double gain, double decay, std::uint32_t seed, bool highs);

  int sampleRate_;
  std::vector<double> own_;
  std::span<double> mix_;
  std::size_t from_ = 0;  // the window written
  std::size_t to_ = 0;
};

}  // namespace tf::sounds
