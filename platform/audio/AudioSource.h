#pragma once
#include <cstdint>
#include <memory>

#include "platform/scene/Component.h"

namespace tf {

class Audio;
class AudioClip;
class AudioStream;

// A component that plays one clip at a time through the engine's mixer.
//
// Timing follows the game clock, not the sound device, so headless runs repeat exactly: the
// play position moves at step 1 of every frame by the frame's elapsed time. A source started
// at game time t0 reports time() == t - t0 in the frame of time t; a one-shot stops (isPlaying()
// turns false) in the first frame whose time is past t0 + clip length; a looping one wraps.
//
// - `clip` is read by Play(): a clip assigned while playing takes over at the next Play().
// - `volume` is kept within 0..1: a value outside (or NaN) is brought back at the next frame's
//   audio step, and is mixed so. The listener volume scales it further in the mixer.
// - `loop` is read every frame, so switching it off lets the current round end the sound.
// - A streamed clip (AudioClip::streamed) plays once whatever `loop` says, as a one-shot does:
//   each Play() opens a new stream of it from the start, which only moves forward.
// - `playOnAwake`: the source plays each time it becomes enabled (as on a pooled object that
//   is activated again); false by default.
// - A source whose object is inactive or that is disabled does not play: Play() is ignored,
//   and disabling (or deactivating, or destroying) stops it.
// Main thread only.
class AudioSource : public Component {
 public:
  std::shared_ptr<const AudioClip> clip;
  float volume = 1.0f;
  bool loop = false;
  bool playOnAwake = false;

  AudioSource();
  ~AudioSource() override;

  // From the start of `clip`, also when playing or paused; records a `sound` event
  // {clip, source: object name}. Without a clip nothing plays and nothing is recorded.
  void Play();
  void Stop();
  // For focus loss in the front-ends: Pause keeps the position, UnPause goes on from it.
  // Both do nothing unless the source is playing (Pause) or paused (UnPause).
  void Pause();
  void UnPause();

  // False while paused or stopped, and once a non-looping clip has played to its end.
  bool isPlaying() const { return state_ == State::Playing; }
  bool isPaused() const { return state_ == State::Paused; }
  // Seconds into the clip; 0 when stopped.
  float time() const;
  // The decoded frames of this play of a streamed clip; null for a clip held whole, or when
  // stopped (diagnostics and tests).
  const AudioStream* stream() const { return stream_.get(); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Audio;
  enum class State { Stopped, Playing, Paused };

  double Elapsed() const;  // seconds since position 0 of the current round
  bool Loops() const;      // `loop`, for a clip that can loop
  // Step 1: moves the position to the frame's time; ends a one-shot, wraps a loop.
  void Advance(double now);

  Audio& audio_;
  std::uint64_t id_ = 0;    // unique among the engine's sources, rising in creation order
  std::uint64_t play_ = 0;  // counts Play() calls, so the mixer tells a restart from a go-on
  State state_ = State::Stopped;
  std::shared_ptr<const AudioClip> playing_;  // the clip the last Play() started
  std::shared_ptr<AudioStream> stream_;       // its frames, when it is streamed
  double start_ = 0.0;     // game time of position 0, while playing
  double pausedAt_ = 0.0;  // position, while paused
};

}  // namespace tf
