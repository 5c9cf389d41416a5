// What mixing costs: the budget is 0.1 ms of CPU per playing source per second of 48 kHz
// stereo output. Each iteration renders one second in device-sized blocks; the counter
// `per_source` is CPU seconds per source per second of output. The music cases play the
// game's own BGMUSIC1.ogg (32 kHz mono), decoded whole or streamed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioStream.h"
#include "platform/audio/OggVorbisFile.h"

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

const std::filesystem::path kMusic = std::filesystem::path(TILEFALL_SOUNDS_DIR) / "BGMUSIC1.ogg";

void SetCounter(benchmark::State& state, std::size_t sources) {
  state.counters["per_source"] =
      benchmark::Counter(static_cast<double>(sources), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Voices spread over the music, 20 s apart; each streamed one on a stream of its own.
std::vector<tf::AudioMixer::Voice> MusicVoices(const std::shared_ptr<const tf::AudioClip>& clip, std::size_t sources,
                                               bool streamed, std::uint64_t play) {
  std::vector<tf::AudioMixer::Voice> voices;
  for (std::size_t i = 0; i < sources; ++i) {
    tf::AudioMixer::Voice voice{.source = i + 1, .play = play, .clip = clip, .position = 20.0 * static_cast<double>(i),
                                .volume = 0.5f};
    if (streamed) voice.stream = std::make_shared<tf::AudioStream>(clip);
    voices.push_back(std::move(voice));
  }
  return voices;
}

// The music held whole: the clip source the streamed case stands beside.
void BM_MixMusicWhole(benchmark::State& state) {
  const auto sources = static_cast<std::size_t>(state.range(0));
  std::optional<tf::AudioClip> decoded = tf::OggVorbisFile::ReadWhole(kMusic);
  if (!decoded) return state.SkipWithError("no BGMUSIC1.ogg in the build's sounds");
  const auto clip = std::make_shared<const tf::AudioClip>(std::move(*decoded));
  tf::AudioMixer mixer;
  std::uint64_t play = 1;
  mixer.Publish(MusicVoices(clip, sources, false, play), 0.8f);
  std::vector<float> out(kBlock * 2);
  int seconds = 0;
  for (auto _ : state) {
    if (++seconds == 300) {  // before the last voice reaches the end: from the start again
      mixer.Publish(MusicVoices(clip, sources, false, ++play), 0.8f);
      seconds = 0;
    }
    for (std::size_t done = 0; done < tf::AudioMixer::kSampleRate; done += kBlock) {
      mixer.Mix(out.data(), std::min(kBlock, tf::AudioMixer::kSampleRate - done));
    }
    benchmark::DoNotOptimize(out.data());
  }
  SetCounter(state, sources);
}

// Streamed, the mixer's part alone, which is what the device's callback spends: the clock runs
// only around the Mix calls (manual time), while the refills between the blocks do the
// decoding thread's part, which BM_DecodeMusic measures alone. `per_source` here is the
// mixing time per source per second of output.
void BM_MixMusicStreamed(benchmark::State& state) {
  const auto sources = static_cast<std::size_t>(state.range(0));
  const auto clip = tf::AudioClip::OpenOggStream(kMusic, "BGMUSIC1");
  if (!clip) return state.SkipWithError("no BGMUSIC1.ogg in the build's sounds");
  tf::AudioMixer mixer;
  std::uint64_t play = 1;
  std::vector<tf::AudioMixer::Voice> voices = MusicVoices(clip, sources, true, play);
  mixer.Publish(voices, 0.8f);
  std::vector<float> out(kBlock * 2);
  int seconds = 0;
  double total = 0.0;
  for (auto _ : state) {
    if (++seconds == 300) {  // before the last voice reaches the end: fresh streams
      state.PauseTiming();
      voices = MusicVoices(clip, sources, true, ++play);
      mixer.Publish(voices, 0.8f);
      seconds = 0;
      state.ResumeTiming();
    }
    std::chrono::duration<double> mixing{0.0};
    for (std::size_t done = 0; done < tf::AudioMixer::kSampleRate; done += kBlock) {
      for (const auto& voice : voices) voice.stream->Refill();
      const auto start = std::chrono::steady_clock::now();
      mixer.Mix(out.data(), std::min(kBlock, tf::AudioMixer::kSampleRate - done));
      mixing += std::chrono::steady_clock::now() - start;
    }
    benchmark::DoNotOptimize(out.data());
    state.SetIterationTime(mixing.count());
    total += mixing.count();
  }
  state.counters["per_source"] = benchmark::Counter(
      total / static_cast<double>(state.iterations()) / static_cast<double>(sources), benchmark::Counter::kDefaults);
}

// The decoding thread's work for one stream: one second of the music a iteration.
void BM_DecodeMusic(benchmark::State& state) {
  const auto clip = tf::AudioClip::OpenOggStream(kMusic, "BGMUSIC1");
  if (!clip) return state.SkipWithError("no BGMUSIC1.ogg in the build's sounds");
  const auto second = static_cast<std::uint64_t>(clip->sampleRate);
  auto stream = std::make_unique<tf::AudioStream>(clip);
  std::uint64_t read = 0;
  for (auto _ : state) {
    if (read + second > clip->frameCount()) {
      state.PauseTiming();
      stream = std::make_unique<tf::AudioStream>(clip);
      read = 0;
      state.ResumeTiming();
    }
    const std::uint64_t target = read + second;
    while (read < target) {  // a reader that takes whatever is decoded
      stream->Refill();
      read = std::min(stream->written(), target);
      stream->Release(read);
    }
  }
  SetCounter(state, 1);
}

BENCHMARK(BM_MixMusicWhole)->Arg(1)->Arg(2)->Arg(8)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MixMusicStreamed)->Arg(1)->Arg(2)->Arg(8)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecodeMusic)->Unit(benchmark::kMicrosecond);

}  // namespace
