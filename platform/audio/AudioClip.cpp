/*
 * Measures clips and builds them from files. LoadWav brings in the samples themselves, while
 * OpenOggStream keeps the path, format and length, and frameCount answers from whichever applies.
 */
#include "platform/audio/AudioClip.h"

#include "platform/audio/OggVorbisFile.h"
#include "platform/audio/WavFile.h"

namespace tf {

std::size_t AudioClip::frameCount() const {
  // Rules out a zero divisor here and, through the zero result, in duration().
  if ((channels != 1 && channels != 2) || sampleRate <= 0) return 0;
  // 96000 interleaved stereo samples make 48000 frames, 1 second at 48 kHz.
  return streamed() ? streamFrames : samples.size() / static_cast<std::size_t>(channels);
}

double AudioClip::duration() const {
  const std::size_t frames = frameCount();
  return frames == 0 ? 0.0 : static_cast<double>(frames) / sampleRate;
}

std::shared_ptr<const AudioClip> AudioClip::LoadWav(const std::filesystem::path& file, std::string name) {
  std::optional<AudioClip> clip = WavFile::Read(file);
  if (!clip) return nullptr;
  clip->name = std::move(name);
  return std::make_shared<const AudioClip>(std::move(*clip));
}

std::shared_ptr<const AudioClip> AudioClip::OpenOggStream(const std::filesystem::path& file, std::string name,
                                                          std::string* error) {
  // Needed just for the header values; it is closed on return.
  const std::unique_ptr<OggVorbisFile> ogg = OggVorbisFile::Open(file, error);
  if (!ogg) return nullptr;
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::move(name);
  clip->sampleRate = ogg->sampleRate();
  clip->channels = ogg->channels();
  clip->streamFile = file;
  clip->streamFrames = static_cast<std::size_t>(ogg->frameCount());
  return clip;
}

}  // namespace tf
