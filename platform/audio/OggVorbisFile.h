#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/audio/AudioClip.h"

namespace tf {

// An Ogg Vorbis file open for decoding (libvorbisfile), read a chunk at a time as float samples
// (-1..1, interleaved). Mono and stereo only; one logical stream (the first, if the file chains
// several). Opening reads the headers and the last page (for the length), not the audio.
//
// An object belongs to one thread at a time: the stream that decodes the music moves it to its
// decoding thread. It closes its file when it is destroyed. Failures never throw; each says
// why in one line (a reason from libvorbisfile's own error codes, or the file's).
class OggVorbisFile {
 public:
  ~OggVorbisFile();
  OggVorbisFile(const OggVorbisFile&) = delete;
  OggVorbisFile& operator=(const OggVorbisFile&) = delete;

  // Null (with `error`) for a missing file or one that is not Ogg Vorbis, or has no usable
  // length, or more than two channels.
  static std::unique_ptr<OggVorbisFile> Open(const std::filesystem::path& file, std::string* error = nullptr);

  int sampleRate() const { return sampleRate_; }
  int channels() const { return channels_; }
  std::uint64_t frameCount() const { return frames_; }

  // Decodes up to `frames` frames into `out` (channels() floats a frame). Returns how many it
  // wrote: 0 at the end of the audio, -1 when the rest cannot be decoded (`error` says why).
  // A hole in the data (a lost page) is skipped over, as a player would.
  long Read(float* out, std::size_t frames, std::string* error = nullptr);
  // Goes to frame `frame` (exact, from the start); false with `error` when it cannot.
  bool Seek(std::uint64_t frame, std::string* error = nullptr);

  // The whole file decoded into a clip (its name left empty); nullopt with `error` as Open, or
  // when the audio breaks off before its stated length.
  static std::optional<AudioClip> ReadWhole(const std::filesystem::path& file, std::string* error = nullptr);

 private:
  struct Decoder;
  explicit OggVorbisFile(std::unique_ptr<Decoder> decoder);

  std::unique_ptr<Decoder> decoder_;
  int sampleRate_ = 0;
  int channels_ = 0;
  std::uint64_t frames_ = 0;
};

}  // namespace tf
