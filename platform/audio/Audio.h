#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioStreamFeeder.h"
#include "platform/base/Ref.h"

namespace tf {

class AudioSource;
class AudioStream;

// The engine's audio service: the sources of the world, the mixer and the output.
//
// Once a frame, at step 1 right after the clock moved, Advance():
//   1. switches a failed output to the null sink (one log line);
//   2. hands the mixer a snapshot of the playing sources as the last frame left them;
//   3. if the output is fed on the game clock, mixes the samples of the last frame's game time
//      ([previous time, this time) at 48 kHz, fractions carried) into it, and into the
//      recording when one runs; so sample n of a headless run is game time n / 48000. The
//      streams of the playing sources are refilled here too, before each block is mixed, so
//      a fed output never finds one dry and a headless run sounds the same every time;
//   4. logs, once each, the streams whose files broke off;
//   5. moves every play position to the frame's time, ending one-shots that are past their end.
// A device output mixes on its own thread from the latest snapshot instead, and the streams
// are refilled on a decoding thread of their own (AudioStreamFeeder) while it is set. Main
// thread only, except what AudioMixer documents.
class Audio {
 public:
  Audio();
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  // Step 1. `now` is the frame's game time in seconds; `listenerVolume` is 0..1.
  void Advance(double now, float listenerVolume);

  // Replaces the output (the old one is stopped first); null means the null sink.
  void SetOutput(std::unique_ptr<AudioOutput> output);
  AudioOutput& output() { return *output_; }
  AudioMixer& mixer() { return mixer_; }

  // Keeps every sample mixed on the game clock from now on (headless `--audio-out`).
  void StartRecording() { recording_ = true; }
  bool recording() const { return recording_; }
  const std::vector<float>& recorded() const { return recorded_; }  // interleaved stereo, 48 kHz
  // The recording as 16-bit PCM stereo 48 kHz WAV; false (with `error`) if it cannot be written.
  bool WriteRecording(const std::filesystem::path& file, std::string* error = nullptr) const;

  // Focus loss: pauses every playing source; UnPauseAll resumes only the ones PauseAll paused
  // (and that nothing stopped, restarted or destroyed meanwhile).
  void PauseAll();
  void UnPauseAll();

  // Game time of the last Advance: the time of the frame that is running.
  double now() const { return now_; }
  std::size_t playingCount() const;
  std::size_t sourceCount() const { return sources_.size(); }

 private:
  friend class AudioSource;
  std::uint64_t Register(AudioSource& source);
  void Unregister(AudioSource& source);

  void AddStream(const std::shared_ptr<AudioStream>& stream);  // a source's new stream

  void CheckOutput();
  void PublishSnapshot(float listenerVolume);
  void FeedOutput(double now);
  void RefillStreams();
  void ReportBrokenStreams();

  AudioMixer mixer_;  // before the output: a device output stops before the mixer goes
  std::unique_ptr<AudioOutput> output_;
  std::unique_ptr<AudioStreamFeeder> feeder_;  // while the output is a device
  std::vector<AudioSource*> sources_;  // by rising id; each removes itself as it dies
  std::vector<Ref<AudioSource>> pausedByFocus_;
  std::uint64_t nextId_ = 1;
  double now_ = 0.0;
  std::uint64_t framesFed_ = 0;  // 48 kHz frames given to a fed output since the start
  std::vector<float> block_;
  bool recording_ = false;
  std::vector<float> recorded_;
};

}  // namespace tf
