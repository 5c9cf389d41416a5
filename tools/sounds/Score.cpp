/*
 * Collects sounds in a list and renders them later, so that the work can be split by time rather
 * than by sound. Render cuts the bus into stretches, and each thread runs RenderStretch over the
 * full list with a Synth limited to its own stretch. Scaling waits until all the threads have
 * finished.
 */
#include "tools/sounds/Score.h"

#include <cmath>
#include <thread>

namespace tf::sounds {

Score::Score(int sampleRate, double seconds) : sampleRate_(sampleRate), seconds_(seconds) {}

void Score::Note(const Synth::Instrument& instrument, double start, double duration, double frequency, double gain) {
  sounds_.push_back({.kind = Kind::kNote, .instrument = instrument, .start = start, .duration = duration,
                     .frequency = frequency, .gain = gain});
}

void Score::Noise(double start, double duration, double gain, double decay, std::uint32_t seed) {
  sounds_.push_back({.kind = Kind::kNoise, .start = start, .duration = duration, .gain = gain, .decay = decay, .seed = seed});
}

void Score::Hiss(double start, double duration, double gain, double decay, std::uint32_t seed) {
  sounds_.push_back({.kind = Kind::kHiss, .start = start, .duration = duration, .gain = gain, .decay = decay, .seed = seed});
}

void Score::RenderStretch(std::vector<double>& bus, std::size_t from, std::size_t to) const {
  Synth synth(sampleRate_, bus, from, to);
  // The list is only read here, so the threads share it without a lock. Its order matters because
  // adding doubles in another order can round differently.
  for (const Sound& s : sounds_) {
    switch (s.kind) {
      case Kind::kNote: synth.Note(s.instrument, s.start, s.duration, s.frequency, s.gain); break;
      case Kind::kNoise: synth.Noise(s.start, s.duration, s.gain, s.decay, s.seed); break;
      case Kind::kHiss: synth.Hiss(s.start, s.duration, s.gain, s.decay, s.seed); break;
    }
  }
}

std::vector<float> Score::Render(double peak, int threads) const {
  std::vector<double> bus(static_cast<std::size_t>(std::llround(seconds_ * sampleRate_)), 0.0);
  const std::size_t parts = static_cast<std::size_t>(threads < 1 ? 1 : threads);
  std::vector<std::thread> workers;
  for (std::size_t k = 0; k < parts; ++k) {
    // Neighbouring stretches share their boundary, so there is no gap or overlap: 10 samples in 3
    // parts give 0-3, 3-6 and 6-10. `k` is captured by value because the loop moves on while the
    // thread starts.
    workers.emplace_back([&, k] { RenderStretch(bus, bus.size() * k / parts, bus.size() * (k + 1) / parts); });
  }
  for (std::thread& worker : workers) worker.join();
  // One scale for the whole bus; scaling each stretch by its own peak would make the level jump at
  // the boundaries.
  return Synth(sampleRate_, bus, 0, bus.size()).Finish(peak);
}

}  // namespace tf::sounds
