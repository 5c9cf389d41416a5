// What mixing costs: the budget is 0.1 ms of CPU per playing source per second of 48 kHz
// stereo output. Each iteration renders one second in device-sized blocks; the counter
// `per_source` is CPU seconds per source per second of output.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"

namespace {

constexpr std::size_t kBlock = 1024;  // the SDL device's buffer

// A 2.5 s tone, so one second of output crosses a loop seam now and then.
std::shared_ptr<const tf::AudioClip> Tone(int rate, int channels, float pitch) {
  auto clip = std::make_shared<tf::AudioClip>();
  clip->sampleRate = rate;
  clip->channels = channels;
  const std::size_t frames = static_cast<std::size_t>(rate) * 5 / 2;
  clip->samples.resize(frames * static_cast<std::size_t>(channels));
  for (std::size_t i = 0; i < clip->samples.size(); ++i) clip->samples[i] = 0.2f * std::sin(static_cast<float>(i) * pitch);
  return clip;
}

void MixOneSecond(benchmark::State& state, int rate, int channels) {
  const auto sources = static_cast<std::size_t>(state.range(0));
  tf::AudioMixer mixer;
  std::vector<tf::AudioMixer::Voice> voices;
  for (std::size_t i = 0; i < sources; ++i) {
    voices.push_back({.source = i + 1, .play = 1, .clip = Tone(rate, channels, 0.01f + 0.001f * static_cast<float>(i)),
                      .position = 0.1 * static_cast<double>(i), .volume = 0.5f, .loop = true});
  }
  mixer.Publish(voices, 0.8f);
  std::vector<float> out(kBlock * 2);
  for (auto _ : state) {
    for (std::size_t done = 0; done < tf::AudioMixer::kSampleRate; done += kBlock) {
      mixer.Mix(out.data(), std::min(kBlock, tf::AudioMixer::kSampleRate - done));
    }
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  state.counters["per_source"] =
      benchmark::Counter(static_cast<double>(sources), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Clips at the mixer's own rate: no resampling.
void BM_MixStereo48k(benchmark::State& state) { MixOneSecond(state, 48000, 2); }
// The game's own sounds are mono at 22050 Hz: resampled on the way.
void BM_MixMono22k(benchmark::State& state) { MixOneSecond(state, 22050, 1); }

BENCHMARK(BM_MixStereo48k)->Arg(1)->Arg(8)->Arg(32)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MixMono22k)->Arg(1)->Arg(8)->Arg(32)->Unit(benchmark::kMicrosecond);

}  // namespace
