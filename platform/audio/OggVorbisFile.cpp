/*
 * Wraps libvorbisfile so that callers see interleaved floats and one-line reasons instead of its
 * buffers and codes. Open() checks the file and records its format and length; Read() then moves
 * forward from the current position, which Seek() can change. ReadWhole() is built on the first
 * two and decodes the file into one clip.
 */
#include "platform/audio/OggVorbisFile.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

namespace tf {
namespace {

std::string Reason(int code) {
  switch (code) {
    case OV_EREAD: return "a read from the file failed";
    case OV_ENOTVORBIS: return "not an Ogg Vorbis file";
    case OV_EVERSION: return "a Vorbis version this decoder does not read";
    case OV_EBADHEADER: return "a damaged Vorbis header";
    case OV_EBADLINK: return "damaged audio data";
    case OV_ENOSEEK: return "the file cannot be sought";
    case OV_EINVAL: return "the decoder was given bad arguments";
    default: return "decoder error " + std::to_string(code);
  }
}

// Stores the reason if the caller asked for one and hands back `value`, so each failing branch is
// a single return whatever its type: null in Open(), -1 in Read(), false in Seek().
template <class T>
T Fail(std::string* error, std::string why, T value) {
  if (error) *error = std::move(why);
  return value;
}

}  // namespace

struct OggVorbisFile::Decoder {
  OggVorbis_File file{};
  // Runs on every path that drops a Decoder, including a failed open; the struct starts zeroed, so
  // ov_clear finds no stray pointers.
  ~Decoder() { ov_clear(&file); }
};

OggVorbisFile::OggVorbisFile(std::unique_ptr<Decoder> decoder) : decoder_(std::move(decoder)) {}
// Defined here because unique_ptr needs the complete Decoder to delete it, and the header only
// declares it.
OggVorbisFile::~OggVorbisFile() = default;

std::unique_ptr<OggVorbisFile> OggVorbisFile::Open(const std::filesystem::path& file, std::string* error) {
  auto decoder = std::make_unique<Decoder>();
  // Cleared so that the message below does not report an error left by an earlier call.
  errno = 0;
  const int opened = ov_fopen(file.c_str(), &decoder->file);
  if (opened == -1) {  // the file itself did not open
    return Fail(error, file.string() + ": cannot open it (" + std::strerror(errno) + ")", std::unique_ptr<OggVorbisFile>());
  }
  if (opened != 0) {
    // ov_fopen closes what it opened when it fails; the struct is left for ov_clear, which is safe.
    return Fail(error, file.string() + ": " + (opened == OV_EREAD ? "cannot read it" : Reason(opened)),
                std::unique_ptr<OggVorbisFile>());
  }
  // The result owns the decoder before the checks that follow, so each refusal closes the file
  // just by returning.
  std::unique_ptr<OggVorbisFile> result(new OggVorbisFile(std::move(decoder)));
  OggVorbis_File& vf = result->decoder_->file;
  // Each chained stream may have its own rate and channel count, while this object holds one of
  // each.
  if (ov_streams(&vf) != 1) {
    return Fail(error, file.string() + ": " + std::to_string(ov_streams(&vf)) + " chained streams; only one is read",
                std::unique_ptr<OggVorbisFile>());
  }
  const vorbis_info* info = ov_info(&vf, 0);
  const ogg_int64_t frames = ov_pcm_total(&vf, 0);
  // A negative total is an error code, and must be caught before the cast to unsigned turns it
  // into a huge length.
  if (info == nullptr || frames < 0) return Fail(error, file.string() + ": no length can be read", std::unique_ptr<OggVorbisFile>());
  if (info->channels != 1 && info->channels != 2) {
    return Fail(error, file.string() + ": " + std::to_string(info->channels) + " channels; only mono or stereo",
                std::unique_ptr<OggVorbisFile>());
  }
  result->sampleRate_ = static_cast<int>(info->rate);
  result->channels_ = info->channels;
  result->frames_ = static_cast<std::uint64_t>(frames);
  return result;
}

long OggVorbisFile::Read(float* out, std::size_t frames, std::string* error) {
  while (true) {
    float** pcm = nullptr;
    int link = 0;
    // The cap of 65536 frames keeps the count within an int. Fewer frames than asked for is a
    // normal result, so callers loop until they have enough.
    const int want = static_cast<int>(std::min<std::size_t>(frames, 1 << 16));
    const long got = ov_read_float(&decoder_->file, &pcm, want, &link);
    if (got == OV_HOLE) continue;  // a lost page: go on after it
    if (got < 0) return Fail(error, Reason(static_cast<int>(got)), -1L);
    for (long i = 0; i < got; ++i) {
      // The decoder keeps one array per channel; here they are interleaved. In stereo, frame 3
      // goes to out[6] and out[7].
      for (int c = 0; c < channels_; ++c) out[i * channels_ + c] = pcm[c][i];
    }
    return got;
  }
}

bool OggVorbisFile::Seek(std::uint64_t frame, std::string* error) {
  const int sought = ov_pcm_seek(&decoder_->file, static_cast<ogg_int64_t>(frame));
  return sought == 0 ? true : Fail(error, Reason(sought), false);
}

std::optional<AudioClip> OggVorbisFile::ReadWhole(const std::filesystem::path& file, std::string* error) {
  std::unique_ptr<OggVorbisFile> ogg = Open(file, error);
  if (!ogg) return std::nullopt;
  AudioClip clip;
  clip.sampleRate = ogg->sampleRate();
  clip.channels = ogg->channels();
  clip.samples.resize(ogg->frameCount() * static_cast<std::size_t>(ogg->channels()));
  std::size_t done = 0;
  // A track of 100000 frames takes at least two reads, given the cap in Read(). Passing only the
  // frames still missing keeps the writes inside the samples, which were sized once from the
  // stated length.
  while (done < ogg->frameCount()) {
    const long got = ogg->Read(clip.samples.data() + done * static_cast<std::size_t>(clip.channels), ogg->frameCount() - done, error);
    if (got < 0) return std::nullopt;
    // Without this, audio shorter than its stated length would keep the loop going forever, as
    // `done` would stop rising.
    if (got == 0) {
      return Fail(error, file.string() + ": the audio ends after " + std::to_string(done) + " of " +
                             std::to_string(ogg->frameCount()) + " frames", std::optional<AudioClip>());
    }
    done += static_cast<std::size_t>(got);
  }
  return clip;
}

}  // namespace tf
