#include "platform/audio/Audio.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioStream.h"
#include "platform/audio/NullAudioOutput.h"
#include "platform/audio/WavFile.h"
#include "platform/services/Debug.h"

namespace tf {
namespace {
// A frame's game time is frame * step; the slack keeps 60 frames of 1/60 s at 48000 samples.
constexpr double kSampleSlack = 1e-6;
// A fed output mixes at most this many frames between two refills of the streams: well within
// what a stream's ring holds at any rate up to 96 kHz, however long a frame lasts.
constexpr std::size_t kFeedBlock = 4096;
}  // namespace

Audio::Audio() : output_(std::make_unique<NullAudioOutput>()) {}

Audio::~Audio() {
  output_->Stop();
  feeder_.reset();
}

void Audio::Advance(double now, float listenerVolume) {
  CheckOutput();
  PublishSnapshot(listenerVolume);
  if (output_->fedByGameClock()) FeedOutput(now);
  ReportBrokenStreams();  // before a stream that broke off reaches its end and is let go
  now_ = now;
  for (AudioSource* source : sources_) source->Advance(now);
}

void Audio::SetOutput(std::unique_ptr<AudioOutput> output) {
  output_->Stop();
  output_ = output ? std::move(output) : std::make_unique<NullAudioOutput>();
  // One producer per stream at a time: the decoding thread for a device, the frame for a fed
  // output; it is joined before the frame takes over.
  if (output_->fedByGameClock()) {
    feeder_.reset();
  } else if (!feeder_) {
    feeder_ = std::make_unique<AudioStreamFeeder>();
    for (AudioSource* source : sources_)
      if (source->stream_) feeder_->Add(source->stream_);
  }
  output_->Start(mixer_);
}

void Audio::AddStream(const std::shared_ptr<AudioStream>& stream) {
  if (feeder_) feeder_->Add(stream);
}

void Audio::RefillStreams() {
  for (AudioSource* source : sources_)
    if (source->stream_ && source->isPlaying()) source->stream_->Refill();
}

void Audio::ReportBrokenStreams() {
  for (AudioSource* source : sources_) {
    if (!source->stream_) continue;
    const std::string why = source->stream_->TakeFailure();
    if (!why.empty()) Debug::Log("audio: \"" + source->stream_->clip().name + "\" falls silent early: " + why);
  }
}

void Audio::CheckOutput() {
  const std::string why = output_->failure();
  if (why.empty()) return;
  Debug::Log("audio: " + why + "; the game goes on without sound");
  SetOutput(nullptr);
}

void Audio::PublishSnapshot(float listenerVolume) {
  std::vector<AudioMixer::Voice> voices;
  for (AudioSource* source : sources_) {
    if (!std::isfinite(source->volume) || source->volume < 0.0f) source->volume = 0.0f;
    if (source->volume > 1.0f) source->volume = 1.0f;
    if (source->state_ != AudioSource::State::Playing) continue;
    voices.push_back({.source = source->id_,
                      .play = source->play_,
                      .clip = source->playing_,
                      .position = source->Elapsed(),
                      .volume = source->volume,
                      .loop = source->Loops(),
                      .stream = source->stream_});
  }
  mixer_.Publish(std::move(voices), listenerVolume);
}

void Audio::FeedOutput(double now) {
  const auto target = static_cast<std::uint64_t>(std::floor(std::max(0.0, now) * AudioMixer::kSampleRate + kSampleSlack));
  if (target <= framesFed_) return;
  const std::size_t frames = static_cast<std::size_t>(target - framesFed_);
  block_.resize(frames * AudioMixer::kChannels);
  for (std::size_t done = 0; done < frames; done += kFeedBlock) {
    RefillStreams();
    mixer_.Mix(block_.data() + done * AudioMixer::kChannels, std::min(kFeedBlock, frames - done));
  }
  output_->Write(block_.data(), frames);
  if (recording_) recorded_.insert(recorded_.end(), block_.begin(), block_.end());
  framesFed_ = target;
}

bool Audio::WriteRecording(const std::filesystem::path& file, std::string* error) const {
  return WavFile::Write(file, AudioMixer::kSampleRate, AudioMixer::kChannels, recorded_, error);
}

void Audio::PauseAll() {
  for (AudioSource* source : sources_) {
    if (!source->isPlaying()) continue;
    source->Pause();
    pausedByFocus_.emplace_back(source);
  }
}

void Audio::UnPauseAll() {
  for (const Ref<AudioSource>& source : pausedByFocus_) {
    if (source) source->UnPause();
  }
  pausedByFocus_.clear();
}

std::size_t Audio::playingCount() const {
  return static_cast<std::size_t>(std::count_if(sources_.begin(), sources_.end(), [](const AudioSource* s) { return s->isPlaying(); }));
}

std::uint64_t Audio::Register(AudioSource& source) {
  sources_.push_back(&source);
  return nextId_++;
}

void Audio::Unregister(AudioSource& source) {
  const auto it = std::lower_bound(sources_.begin(), sources_.end(), source.id_,
                                   [](const AudioSource* s, std::uint64_t id) { return s->id_ < id; });
  if (it != sources_.end() && *it == &source) sources_.erase(it);
}

}  // namespace tf
