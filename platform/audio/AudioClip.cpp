#include "platform/audio/AudioClip.h"

#include "platform/audio/WavFile.h"

namespace tf {

std::size_t AudioClip::frameCount() const {
  if ((channels != 1 && channels != 2) || sampleRate <= 0) return 0;
  return samples.size() / static_cast<std::size_t>(channels);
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

}  // namespace tf
