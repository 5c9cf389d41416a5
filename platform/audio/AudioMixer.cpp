#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioStream.h"

namespace tf {
namespace {

// Read positions are 32.32 fixed point inside a mix: an integer step per output frame keeps
// the inner loops free of float-to-index conversions.
constexpr double kOne = 4294967296.0;
using Fixed = std::uint64_t;

float Clamp01(float value) { return value > 0.0f ? (value < 1.0f ? value : 1.0f) : 0.0f; }  // NaN -> 0

// Written as selects so the loop over a block vectorises; NaN fails every test and ends as 0.
float SafeSample(float value) {
  value = value > 1.0f ? 1.0f : value;
  value = value < -1.0f ? -1.0f : value;
  return value == value ? value : 0.0f;
}

void ClipBlock(float* out, std::size_t count) {
  std::size_t k = 0;
#if defined(__SSE2__)
  // Four at a time: compilers turn the selects below into blends, three times slower.
  const __m128 low = _mm_set1_ps(-1.0f);
  const __m128 high = _mm_set1_ps(1.0f);
  for (; k + 4 <= count; k += 4) {
    __m128 v = _mm_loadu_ps(out + k);
    v = _mm_and_ps(v, _mm_cmpord_ps(v, v));  // NaN -> 0
    _mm_storeu_ps(out + k, _mm_min_ps(_mm_max_ps(v, low), high));
  }
#endif
  for (; k < count; ++k) out[k] = SafeSample(out[k]);
}

// The fraction between two source frames, from the top 24 bits of the position's fraction: a
// signed 32-bit conversion is one instruction where an unsigned 64-bit one is several.
float Fraction(Fixed position) {
  return static_cast<float>(static_cast<std::int32_t>((position >> 8) & 0xFFFFFF)) * (1.0f / 16777216.0f);
}

// Adds frames [from, from + count) of a clip at its own rate.
template <int Channels>
void AddDirect(const float* samples, std::size_t from, std::size_t count, float gain, float* out) {
  const float* in = samples + from * Channels;
  for (std::size_t k = 0; k < count; ++k) {
    const float left = in[k * Channels];
    const float right = in[k * Channels + Channels - 1];
    out[2 * k] += left * gain;
    out[2 * k + 1] += right * gain;
  }
}

// Adds `count` frames read between neighbours; every index read stays below the clip's end.
template <int Channels>
void AddInterpolated(const float* samples, Fixed position, Fixed step, std::size_t count, float gain, float* out) {
  for (std::size_t k = 0; k < count; ++k, position += step) {
    const float* a = samples + static_cast<std::size_t>(position >> 32) * Channels;
    const float* b = a + Channels;
    const float f = Fraction(position);
    const float left = (a[0] + (b[0] - a[0]) * f) * gain;
    const float right = Channels == 1 ? left : (a[Channels - 1] + (b[Channels - 1] - a[Channels - 1]) * f) * gain;
    out[2 * k] += left;
    out[2 * k + 1] += right;
  }
}

// The one frame that reads across the clip's last sample: the next is `first` (a loop) or 0.
template <int Channels>
void AddEdge(const float* frame, const float* first, Fixed position, float gain, float* out) {
  const float f = Fraction(position);
  for (int side = 0; side < 2; ++side) {
    const int channel = side * (Channels - 1);
    const float next = first != nullptr ? first[channel] : 0.0f;
    out[side] += (frame[channel] + (next - frame[channel]) * f) * gain;
  }
}

Fixed StepOf(int sampleRate) { return static_cast<Fixed>(std::llround(sampleRate / double(AudioMixer::kSampleRate) * kOne)); }

// Output frames until `position` reaches `limit`, at most `left`.
std::size_t FramesUntil(Fixed position, Fixed limit, Fixed step, std::size_t left) {
  return position < limit ? static_cast<std::size_t>(std::min<Fixed>(left, (limit - position + step - 1) / step)) : 0;
}

// Mixes one voice into `out` and moves its cursor (in clip frames); a one-shot stops at the
// clip's end and leaves its cursor there.
template <int Channels>
void MixVoice(const AudioClip& clip, bool loop, float gain, double& cursor, float* out, std::size_t frames) {
  const std::size_t n = clip.frameCount();
  const Fixed end = static_cast<Fixed>(n) << 32;
  const Fixed step = StepOf(clip.sampleRate);
  Fixed position = static_cast<Fixed>(cursor * kOne);
  const float* samples = clip.samples.data();
  std::size_t done = 0;
  while (done < frames) {
    if (position >= end) {
      if (!loop) break;
      position %= end;
    }
    const std::size_t left = frames - done;
    float* at = out + 2 * done;
    std::size_t count = 0;
    if (gain == 0.0f) {
      // Silent, but the position still moves: a faded-out loop goes on under the music.
      count = std::min<std::size_t>(left, (end - position + step - 1) / step);
    } else if (step == Fixed{1} << 32) {
      const std::size_t i = static_cast<std::size_t>(position >> 32);
      count = std::min(left, n - i);
      AddDirect<Channels>(samples, i, count, gain, at);
    } else {
      // Frames whose right neighbour still lies inside the clip.
      const Fixed last = end - (Fixed{1} << 32);
      count = position < last ? std::min<std::size_t>(left, (last - position + step - 1) / step) : 0;
      if (count > 0) {
        AddInterpolated<Channels>(samples, position, step, count, gain, at);
      } else {
        AddEdge<Channels>(samples + static_cast<std::size_t>(position >> 32) * Channels, loop ? samples : nullptr,
                          position, gain, at);
        count = 1;
      }
    }
    position += step * count;
    done += count;
  }
  cursor = position >= end && !loop ? static_cast<double>(n) : static_cast<double>(position) / kOne;
}

// MixVoice for a streamed clip, reading the frames its stream has decoded; a one-shot always.
// The runs are MixVoice's, cut where the ring wraps (the mirrored frame past the seam keeps a
// frame's right neighbour beside it), so every output sample is computed as MixVoice would
// compute it from the whole decoded clip. Frames not decoded yet are silence, and the read
// position moves on regardless, so the music keeps time with the game.
template <int Channels>
void MixStream(const AudioClip& clip, AudioStream& stream, float gain, double& cursor, float* out, std::size_t frames) {
  const std::uint64_t n = clip.frameCount();
  const Fixed end = static_cast<Fixed>(n) << 32;
  const Fixed step = StepOf(clip.sampleRate);
  Fixed position = static_cast<Fixed>(cursor * kOne);
  std::size_t done = 0;
  while (done < frames && position < end) {
    const std::uint64_t i = position >> 32;
    const std::uint64_t decoded = std::min<std::uint64_t>(stream.written(), n);
    const std::size_t left = frames - done;
    float* at = out + 2 * done;
    std::size_t count = 0;
    if (gain == 0.0f || i >= decoded) {
      count = FramesUntil(position, end, step, left);
    } else if (step == Fixed{1} << 32) {
      count = static_cast<std::size_t>(std::min<std::uint64_t>({left, decoded - i, AudioStream::FramesToSeam(i)}));
      AddDirect<Channels>(stream.Frame(i), 0, count, gain, at);
    } else {
      const std::uint64_t lap = i - i % AudioStream::kRingFrames;  // the ring's first frame holds frame `lap`
      // Frames whose right neighbour is decoded and lies in this lap of the ring (or its mirror).
      const std::uint64_t stop = std::min<std::uint64_t>(decoded - 1, lap + AudioStream::kRingFrames);
      const Fixed local = position - (static_cast<Fixed>(lap) << 32);
      count = FramesUntil(local, static_cast<Fixed>(stop - lap) << 32, step, left);
      if (count > 0) {
        AddInterpolated<Channels>(stream.Frame(lap), local, step, count, gain, at);
      } else if (i + 1 == n) {
        AddEdge<Channels>(stream.Frame(i), nullptr, position, gain, at);
        count = 1;
      } else {
        count = FramesUntil(position, end, step, left);  // the neighbour is not decoded yet
      }
    }
    position += step * count;
    done += count;
  }
  stream.Release(std::min<std::uint64_t>(position >> 32, n));
  cursor = position >= end ? static_cast<double>(n) : static_cast<double>(position) / kOne;
}

}  // namespace

AudioMixer::AudioMixer() = default;
AudioMixer::~AudioMixer() = default;

void AudioMixer::Publish(std::vector<Voice> voices, float listenerVolume) {
  Snapshot snapshot;
  for (Voice& voice : voices) voice.volume = Clamp01(voice.volume);
  snapshot.cursors.assign(voices.size(), -1.0);
  snapshot.voices = std::move(voices);
  snapshot.listenerVolume = Clamp01(listenerVolume);
  {
    std::lock_guard guard(lock_);
    std::swap(pending_, snapshot);
    fresh_ = true;
  }
  // `snapshot` now holds one the consumer is done with (or never took); it is freed here.
}

void AudioMixer::TakeLatest() {
  {
    std::lock_guard guard(lock_);
    if (!fresh_) return;
    std::swap(spare_, pending_);
    fresh_ = false;
  }
  // Voices of both lists rise by source id, so one walk pairs them.
  std::size_t j = 0;
  for (std::size_t i = 0; i < spare_.voices.size(); ++i) {
    const Voice& voice = spare_.voices[i];
    while (j < current_.voices.size() && current_.voices[j].source < voice.source) ++j;
    const bool goesOn = j < current_.voices.size() && current_.voices[j].source == voice.source &&
                        current_.voices[j].play == voice.play && current_.cursors[j] >= 0.0;
    if (goesOn) {
      spare_.cursors[i] = current_.cursors[j];
    } else if (voice.clip && voice.clip->sampleRate > 0) {
      const double frame = std::max(0.0, voice.position) * voice.clip->sampleRate;
      spare_.cursors[i] = voice.clip->sampleRate == kSampleRate ? std::round(frame) : frame;
      // A stream cannot go back to frames it has let go of.
      if (voice.stream) spare_.cursors[i] = std::max(spare_.cursors[i], static_cast<double>(voice.stream->consumed()));
    } else {
      spare_.cursors[i] = 0.0;
    }
  }
  std::swap(current_, spare_);
}

void AudioMixer::Mix(float* out, std::size_t frames) {
  TakeLatest();
  std::fill(out, out + frames * kChannels, 0.0f);
  for (std::size_t i = 0; i < current_.voices.size(); ++i) {
    const Voice& voice = current_.voices[i];
    if (!voice.clip || voice.clip->frameCount() == 0) continue;
    const float gain = voice.volume * current_.listenerVolume;
    if (voice.clip->streamed()) {
      if (!voice.stream) continue;
      if (voice.clip->channels == 1) {
        MixStream<1>(*voice.clip, *voice.stream, gain, current_.cursors[i], out, frames);
      } else {
        MixStream<2>(*voice.clip, *voice.stream, gain, current_.cursors[i], out, frames);
      }
    } else if (voice.clip->channels == 1) {
      MixVoice<1>(*voice.clip, voice.loop, gain, current_.cursors[i], out, frames);
    } else {
      MixVoice<2>(*voice.clip, voice.loop, gain, current_.cursors[i], out, frames);
    }
  }
  ClipBlock(out, frames * kChannels);
}

std::size_t AudioMixer::soundingCount() const {
  std::size_t count = 0;
  for (std::size_t i = 0; i < current_.voices.size(); ++i) {
    const Voice& voice = current_.voices[i];
    const std::size_t n = voice.clip ? voice.clip->frameCount() : 0;
    if (n > 0 && (voice.loop || current_.cursors[i] < static_cast<double>(n))) ++count;
  }
  return count;
}

}  // namespace tf
