#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace tf {

class AudioClip;
class AudioStream;

// Sums the playing sources into 48 kHz interleaved stereo float.
//
// Two sides, two threads at most:
// - the main thread Publish()es, once a frame, a snapshot of what the sources do (clip,
//   position, volume, loop) and the listener volume; it holds the lock only to swap vectors,
//   so it never waits for a mix;
// - one consumer (the device's callback, or the main thread itself when the output is fed on
//   the game clock) calls Mix(), which picks up the latest snapshot and renders from it.
// The consumer keeps its own read position per voice: a voice already playing goes on from
// where the mixer is (no jump when a snapshot arrives late or early); a voice new to the mixer
// (a new Play, or an UnPause) starts from the snapshot's position; a voice the snapshot lacks
// falls silent. A streamed clip's voice reads its play's AudioStream instead of the clip's
// samples, with the same arithmetic, so it sounds exactly as the whole decoded clip would; its
// read position never moves back (a voice new to the mixer starts from the snapshot's position
// or where its stream already is, whichever is further), and frames its stream has not decoded
// yet are silence. Each output sample is sum(sample * volume * listenerVolume), clipped to -1..1,
// NaN mixed as 0. The consumer side neither allocates nor frees: old snapshots go back to the
// main thread, which frees them at its next Publish().
class AudioMixer {
 public:
  static constexpr int kSampleRate = 48000;
  static constexpr int kChannels = 2;

  // One playing source, as the main thread saw it in the last frame.
  struct Voice {
    std::uint64_t source = 0;  // the source's id; a snapshot lists voices by rising id
    std::uint64_t play = 0;    // which Play() of that source
    std::shared_ptr<const AudioClip> clip;
    double position = 0.0;  // seconds into the clip
    float volume = 1.0f;    // 0..1
    bool loop = false;
    std::shared_ptr<AudioStream> stream{};  // a streamed clip's frames, for this play; else null
  };

  AudioMixer();
  ~AudioMixer();
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  // Main thread. `voices` must be sorted by source id; volumes outside 0..1 are clamped.
  void Publish(std::vector<Voice> voices, float listenerVolume);

  // Consumer thread: writes `frames` stereo frames (2 * frames floats) to `out`.
  void Mix(float* out, std::size_t frames);

  // Consumer thread: voices still sounding after the last Mix (tests, diagnostics).
  std::size_t soundingCount() const;

 private:
  struct Snapshot {
    std::vector<Voice> voices;
    std::vector<double> cursors;  // read position in clip frames, per voice; -1: not yet placed
    float listenerVolume = 1.0f;
  };
  void TakeLatest();

  // Three slots, so that the consumer swaps and never frees: a snapshot goes main thread ->
  // pending_ -> spare_ (cursors placed) -> current_ -> spare_ -> pending_ -> main thread.
  std::mutex lock_;
  Snapshot pending_;    // under lock_: the latest published, or an old one going back
  bool fresh_ = false;  // under lock_: pending_ holds a snapshot the consumer has not taken
  Snapshot current_;    // consumer only: what Mix renders
  Snapshot spare_;      // consumer only
};

}  // namespace tf
