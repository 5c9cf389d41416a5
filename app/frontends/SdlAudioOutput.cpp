/*
 * Plays the mixer through an SDL device that pulls its sound: SDL calls Fill whenever it needs a
 * buffer, and Fill asks the mixer for exactly that many frames. Open must succeed before Start has
 * a device to run. The callback shares only atomically stored state with the other methods while
 * running, and a failure it notes is picked up later by polling failure().
 */
#include "app/frontends/SdlAudioOutput.h"

#include "app/frontends/SdlLibrary.h"
#include <cstring>

#include "platform/Engine.h"
#include "platform/audio/AudioMixer.h"
#include "platform/services/Debug.h"

namespace tf {
namespace {

// About 21 ms at 48 kHz: short enough for a click to sound on the frame it is played.
constexpr Uint16 kBufferFrames = 1024;

void Callback(void* user, Uint8* stream, int bytes) { static_cast<SdlAudioOutput*>(user)->Fill(stream, bytes); }

SDL_AudioFormat ToSdl(SdlAudioOutput::SampleFormat format) {
  return format == SdlAudioOutput::SampleFormat::Float ? AUDIO_F32SYS : AUDIO_S16SYS;
}

}  // namespace

SdlAudioOutput::SdlAudioOutput(SampleFormat preferred) : preferred_(preferred), format_(preferred) {}

SdlAudioOutput::~SdlAudioOutput() {
  Stop();
  if (subsystemUp_) Sdl().QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioOutput::Open() {
  // Opening twice is harmless, and a retry after a failed device open skips the subsystem start
  // because subsystemUp_ is already set.
  if (device_ != 0) return true;
  if (!subsystemUp_) {
    if (std::string missing; !SdlLibrary::Load(&missing)) {
      Debug::Log("audio: no sound device (" + missing + "); the game plays without sound");
      return false;
    }
    if (Sdl().InitSubSystem(SDL_INIT_AUDIO) != 0) {
      Debug::Log(std::string("audio: no sound device (") + Sdl().GetError() + "); the game plays without sound");
      return false;
    }
    subsystemUp_ = true;
  }
  const SampleFormat other = preferred_ == SampleFormat::Float ? SampleFormat::S16 : SampleFormat::Float;
  // The preferred sample format is tried first, then the other one; the first that opens wins.
  for (SampleFormat format : {preferred_, other}) {
    SDL_AudioSpec want{};
    want.freq = AudioMixer::kSampleRate;
    want.format = ToSdl(format);
    want.channels = AudioMixer::kChannels;
    want.samples = kBufferFrames;
    want.callback = Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to whatever the hardware wants, so `have` is `want`.
    device_ = Sdl().OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) continue;
    // SDL opens a device paused, so the format and the scratch buffer are in place before the
    // first callback reads them.
    format_ = format;
    bufferFrames_ = have.samples;
    scratch_.assign(static_cast<std::size_t>(bufferFrames_) * AudioMixer::kChannels, 0.0f);
    return true;
  }
  Debug::Log(std::string("audio: no sound device opens (") + Sdl().GetError() + "); the game plays without sound");
  return false;
}

// Nothing is pushed to the device; its sound comes through Fill.
void SdlAudioOutput::Write(const float* stereo, std::size_t frames) {
  (void)stereo;
  (void)frames;
}

void SdlAudioOutput::Start(AudioMixer& mixer) {
  // The mixer is stored before the device is unpaused, so the first callback already finds it.
  mixer_.store(&mixer);
  if (device_ != 0) Sdl().PauseAudioDevice(device_, 0);
}

void SdlAudioOutput::Stop() {
  // Closing waits for a running callback to finish, so after Stop nothing can still be using the
  // mixer.
  if (device_ != 0) Sdl().CloseAudioDevice(device_);
  device_ = 0;
  mixer_.store(nullptr);
}

std::string SdlAudioOutput::failure() {
  // Each output reports at most one failure; later calls return an empty string.
  if (failureReported_ || device_ == 0) return {};
  // SDL marks a lost device stopped, whether or not the front-end saw the removal event.
  if (mixer_.load() && Sdl().GetAudioDeviceStatus(device_) == SDL_AUDIO_STOPPED) failure_.store(kRemoved);
  switch (failure_.load()) {
    case kRemoved: failureReported_ = true; return "the sound device went away";
    case kCallback: failureReported_ = true; return "the sound device asked for a buffer it did not open";
    default: return {};
  }
}

void SdlAudioOutput::OnDeviceRemoved(std::uint32_t which) {
  if (device_ != 0 && which == device_) failure_.store(kRemoved);
}

void SdlAudioOutput::Fill(unsigned char* stream, int bytes) {
  if (bytes <= 0) return;
  // With two channels a frame is 8 bytes as float and 4 as 16-bit, so 1024 frames take 8192 or
  // 4096 bytes.
  const int frameBytes = AudioMixer::kChannels * (format_ == SampleFormat::Float ? 4 : 2);
  AudioMixer* mixer = mixer_.load();
  const std::size_t frames = static_cast<std::size_t>(bytes / frameBytes);
  // A request larger than the opened buffer would overrun scratch_, so it is recorded as a failure
  // and answered with silence.
  if (bytes % frameBytes != 0 || frames > static_cast<std::size_t>(bufferFrames_)) failure_.store(kCallback);
  if (!mixer || failure_.load() != kNone) {
    std::memset(stream, 0, static_cast<std::size_t>(bytes));  // zero is silence in both formats
    return;
  }
  if (format_ == SampleFormat::Float) {
    mixer->Mix(reinterpret_cast<float*>(stream), frames);
    return;
  }
  // The mixer produces floats, so 16-bit output goes through scratch_ and is scaled, 0.5 becoming
  // 16383.
  mixer->Mix(scratch_.data(), frames);
  auto* out = reinterpret_cast<Sint16*>(stream);
  // The mix is already within -1..1, so the product never wraps.
  for (std::size_t i = 0; i < frames * AudioMixer::kChannels; ++i) out[i] = static_cast<Sint16>(scratch_[i] * 32767.0f);
}

}  // namespace tf
