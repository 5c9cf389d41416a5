#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace tf {

class AudioClip;
class OggVorbisFile;

// One play of a streamed clip: a ring of decoded frames that a producer fills ahead of the
// mixer, which reads from it. Its size is fixed (kRingFrames), whatever the track's length.
//
// Two sides, one thread each at a time:
// - the producer calls Refill(): the first call opens the file, each call decodes into the free
//   part of the ring, frames [consumed, consumed + kRingFrames) of the track. When the reader
//   has gone past everything decoded (it ran dry, or a voice came back further on), the
//   producer seeks to where the reader is. Refill reads the disk: the audio service calls it
//   on its decoding thread for a device, or at the frame's audio step for an output fed on the
//   game clock, never from the mixer.
// - the consumer (the mixer) reads frames [consumed(), written()) and Release()s those it is
//   done with. It never waits, allocates or frees: a frame not decoded yet is silence to it.
// Positions count sample frames from the start of the track, and only ever move forward: a
// restart is a new stream. Producers take a lock of their own; the consumer takes none.
class AudioStream {
 public:
  // About half a second at 32 kHz: a device output pulls 21 ms at a time and the decoding
  // thread tops the ring up every 10 ms, so it never runs dry while the game plays.
  static constexpr std::size_t kRingFrames = 16384;

  explicit AudioStream(std::shared_ptr<const AudioClip> clip);  // opens nothing yet
  ~AudioStream();
  AudioStream(const AudioStream&) = delete;
  AudioStream& operator=(const AudioStream&) = delete;

  const AudioClip& clip() const { return *clip_; }

  // Producer.
  void Refill();
  // Any thread: nothing more will be decoded, because the track is decoded to its end or
  // because it cannot be (a file gone or damaged; the rest of the track is silence).
  bool finished() const { return finished_.load(std::memory_order_acquire); }
  // Main thread: the one line on why decoding stopped early, the first time it is asked; empty
  // otherwise.
  std::string TakeFailure();

  // Consumer.
  std::uint64_t consumed() const { return consumed_.load(std::memory_order_relaxed); }
  std::uint64_t written() const { return written_.load(std::memory_order_acquire); }
  // Frame `frame` of the ring; frame + k lies at Frame(frame) + k * channels for k up to
  // FramesToSeam(frame), the last one being a copy of the ring's first frame, so a frame and
  // its right neighbour always lie side by side. Valid only for frames in [consumed, written).
  const float* Frame(std::uint64_t frame) const { return ring_.data() + (frame % kRingFrames) * channels_; }
  static std::size_t FramesToSeam(std::uint64_t frame) { return kRingFrames - frame % kRingFrames; }
  // Frames below `frame` will not be read again; a smaller value than before changes nothing.
  void Release(std::uint64_t frame);

  // The decoded samples this stream holds, in bytes: the same for a track of any length.
  std::size_t bufferBytes() const { return ring_.capacity() * sizeof(float); }

 private:
  void Decode(std::uint64_t reader);
  void Fail(std::string why);

  std::shared_ptr<const AudioClip> clip_;
  std::size_t channels_;
  std::vector<float> ring_;  // kRingFrames + 1 frames: the last mirrors the first

  std::mutex producing_;  // producers only
  std::unique_ptr<OggVorbisFile> file_;  // producer side; closed once finished
  bool opened_ = false;
  std::string failure_;  // written once, before failed_ is set
  std::atomic<bool> failed_{false};
  bool failureTaken_ = false;  // main thread

  std::atomic<std::uint64_t> written_{0};   // producer stores
  std::atomic<std::uint64_t> consumed_{0};  // consumer stores
  std::atomic<bool> finished_{false};
};

}  // namespace tf
