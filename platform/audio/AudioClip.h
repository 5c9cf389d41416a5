#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace tf {

// PCM sound data: interleaved float samples in -1..1, 1 (mono) or 2 (stereo) channels, at any
// rate; the mixer plays every clip at 48 kHz stereo, resampling and spreading mono over both
// sides. Clips are shared read-only (`shared_ptr<const AudioClip>`): the audio thread may go
// on reading one for a moment after the game dropped it, so never change a clip that was
// handed to a source.
//
// A streamed clip holds no samples, only where they are: an Ogg Vorbis file and its length.
// Each Play() of it opens its own AudioStream, which decodes the file a chunk at a time while
// it plays, so a clip of minutes costs a fixed small buffer instead of its whole length.
class AudioClip {
 public:
  std::string name;
  int sampleRate = 48000;
  int channels = 2;
  std::vector<float> samples;  // interleaved; empty for a streamed clip

  std::filesystem::path streamFile;  // set: a streamed clip, decoded from this file
  std::size_t streamFrames = 0;      // a streamed clip's length in sample frames

  bool streamed() const { return !streamFile.empty(); }

  // Sample frames (one sample per channel); 0 for a clip without a usable channel count.
  std::size_t frameCount() const;
  // Seconds; 0 for an empty clip or one without a usable rate.
  double duration() const;
  float length() const { return static_cast<float>(duration()); }

  // Reads a 16-bit PCM WAV file (mono or stereo). A missing, truncated or unsupported file
  // gives nullptr; it never throws and logs nothing, so the caller words the one log line.
  static std::shared_ptr<const AudioClip> LoadWav(const std::filesystem::path& file, std::string name);
  // A streamed clip of an Ogg Vorbis file: reads its headers only (rate, channels, length), on
  // whatever thread calls it. Null (with `error`) when the file cannot be decoded.
  static std::shared_ptr<const AudioClip> OpenOggStream(const std::filesystem::path& file, std::string name,
                                                        std::string* error = nullptr);
};

}  // namespace tf
