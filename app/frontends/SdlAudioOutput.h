#pragma once
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/AudioOutput.h"

namespace tf {

// The sound device, through SDL2: 48 kHz stereo, float samples (or 16-bit, whichever the
// device takes), pulled from the mixer on SDL's audio thread.
//
// Open() once, then hand the output to the audio service, which starts it. A device that goes
// away mid-game (SDL reports it removed or stopped, or the callback is handed a buffer it cannot
// fill) makes failure() say so once; the service then logs one line and switches to the null
// sink. Nothing here throws or aborts the game.
class SdlAudioOutput final : public AudioOutput {
 public:
  enum class SampleFormat { Float, S16 };

  // `preferred` is tried first, the other format second.
  explicit SdlAudioOutput(SampleFormat preferred = SampleFormat::Float);
  ~SdlAudioOutput() override;
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

  // Opens the default device, silent until Start; false, with one log line, when none opens.
  bool Open();
  bool isOpen() const { return device_ != 0; }
  std::uint32_t deviceId() const { return device_; }
  SampleFormat format() const { return format_; }
  int bufferFrames() const { return bufferFrames_; }

  bool fedByGameClock() const override { return false; }
  void Write(const float* stereo, std::size_t frames) override;
  void Start(AudioMixer& mixer) override;
  void Stop() override;  // closes the device; SDL waits for a running callback to return
  std::string failure() override;

  // The front-end passes on SDL_AUDIODEVICEREMOVED (the event's `adevice.which`).
  void OnDeviceRemoved(std::uint32_t which);

  // The device callback: fills `bytes` of `stream` from the mixer, or with silence before
  // Start and after a failure. A size that is not whole frames, or more than was opened, is a
  // failure. Called on SDL's audio thread (tests call it directly).
  void Fill(unsigned char* stream, int bytes);

 private:
  enum Failure : int { kNone = 0, kRemoved, kCallback };

  SampleFormat preferred_;
  SampleFormat format_;
  bool subsystemUp_ = false;
  std::uint32_t device_ = 0;
  int bufferFrames_ = 0;
  std::vector<float> scratch_;  // 16-bit devices: the float mix before conversion
  std::atomic<AudioMixer*> mixer_{nullptr};
  std::atomic<int> failure_{kNone};
  bool failureReported_ = false;
};

}  // namespace tf
