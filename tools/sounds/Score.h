#pragma once
#include <cstdint>
#include <vector>

#include "tools/sounds/Synth.h"

namespace tf::sounds {

// A long piece written down as a list of sounds, then rendered by several threads at once,
// each writing its own stretch of one bus. Every sound runs from its own start in every thread
// that hears it, and each thread adds the sounds in the order they were written, so the
// samples are exactly those one Synth would make, whatever the number of threads.
class Score {
 public:
  Score(int sampleRate, double seconds);

  // As Synth's; the instrument is copied.
  void Note(const Synth::Instrument& instrument, double start, double duration, double frequency, double gain);
  void Noise(double start, double duration, double gain, double decay, std::uint32_t seed);
  void Hiss(double start, double duration, double gain, double decay, std::uint32_t seed);

  // The mix scaled so that its loudest sample is `peak`, rendered in `threads` stretches.
  std::vector<float> Render(double peak, int threads) const;

  double seconds() const { return seconds_; }

 private:
  enum class Kind { kNote, kNoise, kHiss };
  struct Sound {
    Kind kind = Kind::kNote;
    Synth::Instrument instrument{};
    double start = 0.0, duration = 0.0, frequency = 0.0, gain = 0.0, decay = 0.0;
    std::uint32_t seed = 0;
  };
  void RenderStretch(std::vector<double>& bus, std::size_t from, std::size_t to) const;

  int sampleRate_;
  double seconds_;
  std::vector<Sound> sounds_;
};

}  // namespace tf::sounds
