/*
 * Decodes a track into a ring, with two atomic positions as the only hand-over between the sides.
 * The producer stores samples first and written_ after them; the consumer stores consumed_ once it
 * is done with the slots, which lets Decode() overwrite them. Refill() opens the file, catches up
 * with a reader that got ahead, then decodes until the ring is full or the track ends.
 */
#include "platform/audio/AudioStream.h"

#include <algorithm>
#include <utility>

#include "platform/audio/AudioClip.h"
#include "platform/audio/OggVorbisFile.h"

namespace tf {

AudioStream::AudioStream(std::shared_ptr<const AudioClip> clip)
    : clip_(std::move(clip)),
      channels_(static_cast<std::size_t>(std::max(clip_->channels, 1))),
      ring_((kRingFrames + 1) * channels_, 0.0f) {}

AudioStream::~AudioStream() = default;

void AudioStream::Refill() {
  std::lock_guard guard(producing_);
  if (finished()) return;
  if (!opened_) {
    opened_ = true;
    std::string why;
    file_ = OggVorbisFile::Open(clip_->streamFile, &why);
    if (!file_) return Fail(why);
    // The ring is sized by the clip's channel count while Read() writes the file's, so a stereo
    // file in a mono ring would run past its end.
    if (file_->channels() != clip_->channels || file_->sampleRate() != clip_->sampleRate) {
      return Fail(clip_->streamFile.string() + ": the file changed since its clip was read");
    }
  }
  const std::uint64_t reader = consumed_.load(std::memory_order_acquire);
  if (reader > written_.load(std::memory_order_relaxed)) {
    // The reader ran past what was decoded: go on from where it is, not from where we were.
    std::string why;
    // A reader at or past the end needs no seek: Decode() finds nothing left and finishes the
    // stream.
    if (reader < clip_->frameCount() && !file_->Seek(reader, &why)) return Fail(clip_->streamFile.string() + ": " + why);
    written_.store(reader, std::memory_order_release);
  }
  Decode(reader);
}

// Fills [written, reader + kRingFrames), the frames whose slots the reader has left.
void AudioStream::Decode(std::uint64_t reader) {
  const std::uint64_t total = clip_->frameCount();
  std::uint64_t from = written_.load(std::memory_order_relaxed);
  while (from < total && from < reader + kRingFrames) {
    const std::size_t slot = static_cast<std::size_t>(from % kRingFrames);
    // Stops at the free space, the ring's end or the track's end, whichever is nearest. With
    // reader 10000 and from 16000, 10384 slots are free but only 384 lie before the seam; the next
    // pass starts at slot 0.
    const std::size_t room = static_cast<std::size_t>(std::min<std::uint64_t>({reader + kRingFrames - from, kRingFrames - slot, total - from}));
    std::string why;
    const long got = file_->Read(ring_.data() + slot * channels_, room, &why);
    if (got < 0) return Fail(clip_->streamFile.string() + ": " + why);
    if (got == 0) {
      return Fail(clip_->streamFile.string() + ": the audio ends after " + std::to_string(from) + " of " +
                  std::to_string(total) + " frames");
    }
    // No chunk crosses the seam, so slot 0 is only filled by a chunk that starts there. The mirror
    // must be in place before written_ makes the frame readable.
    if (slot == 0) std::copy_n(ring_.data(), channels_, ring_.data() + kRingFrames * channels_);
    from += static_cast<std::uint64_t>(got);
    written_.store(from, std::memory_order_release);
  }
  if (from >= total) {
    // Finished means decoded, not heard: frames still in the ring stay readable.
    file_.reset();
    finished_.store(true, std::memory_order_release);
  }
}

void AudioStream::Fail(std::string why) {
  file_.reset();
  failure_ = std::move(why);
  // failed_ goes up before finished_, so a thread that sees finished() also finds the failure.
  failed_.store(true, std::memory_order_release);
  finished_.store(true, std::memory_order_release);
}

std::string AudioStream::TakeFailure() {
  if (failureTaken_ || !failed_.load(std::memory_order_acquire)) return {};
  failureTaken_ = true;
  return failure_;
}

void AudioStream::Release(std::uint64_t frame) {
  if (frame > consumed_.load(std::memory_order_relaxed)) consumed_.store(frame, std::memory_order_release);
}

}  // namespace tf
