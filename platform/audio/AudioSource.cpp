/*
 * Keeps a sound's state and its start on the game clock, and derives the position as clock minus
 * start. Play() picks the clip and hands the audio service a new stream if the clip is streamed;
 * Advance() then ends or wraps the sound. Unless the state is Stopped, playing_ is set, and time()
 * and Advance() rely on that.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioStream.h"
#include "platform/scene/GameObject.h"
#include "platform/services/OutsideEvents.h"

namespace tf {
namespace {
// A one-shot ends once the clock is past its end by more than rounding: with 1/60 s frames, a
// 0.5 s clip started on frame 10 still plays on frame 40, whatever the rounding of 40/60.
constexpr double kEndSlack = 1e-6;
}  // namespace

AudioSource::AudioSource() : audio_(Engine::Current().audio()) { id_ = audio_.Register(*this); }

AudioSource::~AudioSource() { audio_.Unregister(*this); }

void AudioSource::Play() {
  // A refused call returns before any change, so with `clip` empty a sound already under way goes
  // on.
  if (!clip || !enabled() || !IsAlive() || !gameObject().activeInHierarchy()) return;
  playing_ = clip;
  stream_ = playing_->streamed() ? std::make_shared<AudioStream>(playing_) : nullptr;
  if (stream_) audio_.AddStream(stream_);
  ++play_;
  state_ = State::Playing;
  start_ = audio_.now();
  OutsideEvents::Note(EventKind::kSound, {{"clip", playing_->name}, {"source", gameObject().name}});
}

void AudioSource::Stop() {
  state_ = State::Stopped;
  playing_.reset();
  stream_.reset();
}

void AudioSource::Pause() {
  if (state_ != State::Playing) return;
  pausedAt_ = Elapsed();
  state_ = State::Paused;
}

void AudioSource::UnPause() {
  if (state_ != State::Paused) return;
  // Moves the start so the pause takes no time: paused at 2 s and resumed at game time 10, start_
  // becomes 8 and Elapsed() gives 2 again.
  start_ = audio_.now() - pausedAt_;
  state_ = State::Playing;
}

float AudioSource::time() const {
  switch (state_) {
    case State::Playing: return static_cast<float>(Loops() ? Elapsed() : std::min(Elapsed(), playing_->duration()));
    case State::Paused: return static_cast<float>(pausedAt_);
    case State::Stopped: break;
  }
  return 0.0f;
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

bool AudioSource::Loops() const { return loop && playing_ && !playing_->streamed(); }

double AudioSource::Elapsed() const { return std::max(0.0, audio_.now() - start_); }

void AudioSource::Advance(double now) {
  if (state_ != State::Playing) return;
  const double length = playing_->duration();
  const double elapsed = now - start_;
  // The empty clip is ended first, so the division below has no zero length.
  if (length <= 0.0 || (!Loops() && elapsed > length + kEndSlack)) {
    Stop();
  } else if (Loops() && elapsed >= length) {
    // A 0.5 s loop at 1.2 s elapsed has done floor(2.4) = 2 rounds: start_ moves on by 1.0 and the
    // position is 0.2.
    start_ += std::floor(elapsed / length) * length;  // a new round; time() stays within the clip
  }
}

}  // namespace tf
