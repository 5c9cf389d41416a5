/*
 * Encodes float samples into a complete Ogg Vorbis stream in memory, then puts it on disk under a
 * temporary name and renames it into place. Encode sets up the encoder, emits the three headers
 * and feeds the samples in chunks, calling Drain after each one to move finished packets into
 * pages. The Encoder struct owns the library state both functions work on, so an early return
 * releases it too.
 */
#include "tools/sounds/OggVorbisWriter.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <fstream>
#include <system_error>

namespace tf::sounds {
namespace {

constexpr std::size_t kChunk = 4096;  // frames handed to the encoder at a time

// The encoder's state, cleared in the reverse order of its set-up whatever happens.
struct Encoder {
  vorbis_info info{};
  vorbis_comment comment{};
  vorbis_dsp_state dsp{};
  vorbis_block block{};
  ogg_stream_state stream{};
  // Set once dsp, block and stream are all initialised. A refused format leaves it false, and the
  // destructor then clears only what the constructor set up.
  bool analysing = false;

  Encoder() {
    vorbis_info_init(&info);
    vorbis_comment_init(&comment);
  }
  ~Encoder() {
    if (analysing) {
      ogg_stream_clear(&stream);
      vorbis_block_clear(&block);
      vorbis_dsp_clear(&dsp);
    }
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
  }
};

void Put(std::string& out, const ogg_page& page) {
  out.append(reinterpret_cast<const char*>(page.header), static_cast<std::size_t>(page.header_len));
  out.append(reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len));
}

// Every packet the analysis has ready goes into pages; `flush` empties the last page too.
void Drain(Encoder& e, std::string& out) {
  ogg_packet packet;
  ogg_page page;
  while (vorbis_analysis_blockout(&e.dsp, &e.block) == 1) {
    vorbis_analysis(&e.block, nullptr);
    vorbis_bitrate_addblock(&e.block);
    // ogg_stream_packetin copies the packet, so the next round may reuse its memory. A page that
    // libogg does not find ready yet stays in the stream for a later call or for Encode's last
    // flush.
    while (vorbis_bitrate_flushpacket(&e.dsp, &packet) == 1) {
      ogg_stream_packetin(&e.stream, &packet);
      while (ogg_stream_pageout(&e.stream, &page) != 0) Put(out, page);
    }
  }
}

bool Encode(const std::vector<float>& samples, int sampleRate, std::string& out, std::string* error) {
  Encoder e;
  if (vorbis_encode_init_vbr(&e.info, 1, sampleRate, static_cast<float>(OggVorbisWriter::kQuality)) != 0) {
    if (error) *error = "the encoder takes no mono stream at " + std::to_string(sampleRate) + " Hz";
    return false;
  }
  vorbis_analysis_init(&e.dsp, &e.info);
  vorbis_block_init(&e.dsp, &e.block);
  ogg_stream_init(&e.stream, OggVorbisWriter::kSerial);
  e.analysing = true;

  ogg_packet identification, comments, codebooks;
  vorbis_analysis_headerout(&e.dsp, &e.comment, &identification, &comments, &codebooks);
  // A Vorbis decoder needs the headers in exactly this order, ahead of any audio packet.
  ogg_stream_packetin(&e.stream, &identification);
  ogg_stream_packetin(&e.stream, &comments);
  ogg_stream_packetin(&e.stream, &codebooks);
  ogg_page page;
  while (ogg_stream_flush(&e.stream, &page) != 0) Put(out, page);  // the audio starts on a page of its own

  for (std::size_t at = 0; at < samples.size(); at += kChunk) {
    // The last chunk may be short: 10000 samples go in as 4096, 4096 and 1808.
    const std::size_t count = std::min(kChunk, samples.size() - at);
    float** buffer = vorbis_analysis_buffer(&e.dsp, static_cast<int>(count));
    std::copy_n(samples.data() + at, count, buffer[0]);
    vorbis_analysis_wrote(&e.dsp, static_cast<int>(count));
    Drain(e, out);
  }
  // Without this call the encoder would keep its last samples back, waiting for more, and the
  // Drain below would miss the tail.
  vorbis_analysis_wrote(&e.dsp, 0);  // the end of the stream
  Drain(e, out);
  while (ogg_stream_flush(&e.stream, &page) != 0) Put(out, page);
  return true;
}

}  // namespace

bool OggVorbisWriter::Write(const std::filesystem::path& file, const std::vector<float>& samples, int sampleRate,
                            std::string* error) {
  std::string bytes;
  // Encoding comes first, so a refused format leaves the disk untouched.
  if (!Encode(samples, sampleRate, bytes, error)) return false;
  std::filesystem::path partial = file;
  partial += ".part";
  {
    // The inner block closes the stream, which flushes its buffer, before the rename.
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
      if (error) *error = "cannot write " + partial.string();
      return false;
    }
  }
  std::error_code renamed;
  std::filesystem::rename(partial, file, renamed);
  if (renamed) {
    std::filesystem::remove(partial, renamed);
    if (error) *error = "cannot write " + file.string();
    return false;
  }
  return true;
}

}  // namespace tf::sounds
