#pragma once
// Short Ogg Vorbis files made on the spot, for the tests of what decodes and streams them.
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

namespace tf::testing {

struct OggTone {
  int sampleRate = 32000;
  int channels = 1;
  double seconds = 1.0;
  double hz = 440.0;  // the left channel's; the right one sits a fifth above
  float level = 0.5f;
};

// Writes the tone (a fade of 5 ms at each end, so it starts and ends on silence) as a
// variable bit rate Ogg Vorbis file; false when the encoder takes no such stream.
inline bool WriteOggTone(const std::filesystem::path& file, const OggTone& tone) {
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, tone.channels, tone.sampleRate, 0.4f) != 0) {
    vorbis_info_clear(&info);
    return false;
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 1);
  std::FILE* out = std::fopen(file.c_str(), "wb");
  const auto put = [&](const ogg_page& page) {
    std::fwrite(page.header, 1, static_cast<size_t>(page.header_len), out);
    std::fwrite(page.body, 1, static_cast<size_t>(page.body_len), out);
  };
  ogg_packet header, comments, codebooks;
  vorbis_analysis_headerout(&dsp, &comment, &header, &comments, &codebooks);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &comments);
  ogg_stream_packetin(&stream, &codebooks);
  ogg_page page;
  while (ogg_stream_flush(&stream, &page) != 0) put(page);
  const long frames = std::lround(tone.seconds * tone.sampleRate);
  const double fade = 0.005 * tone.sampleRate;
  for (long at = 0;; at += 1024) {
    const long count = std::min(1024L, frames - at);  // 0 once every frame is in: the end
    if (count > 0) {
      float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
      for (long i = 0; i < count; ++i) {
        const double n = static_cast<double>(at + i);
        const double edge = std::min({1.0, n / fade, (static_cast<double>(frames) - n) / fade});
        for (int c = 0; c < tone.channels; ++c) {
          const double hz = tone.hz * (c == 0 ? 1.0 : 1.5);
          buffer[c][i] = static_cast<float>(tone.level * edge * std::sin(2.0 * M_PI * hz * n / tone.sampleRate));
        }
      }
    }
    vorbis_analysis_wrote(&dsp, static_cast<int>(count));
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page) != 0) put(page);
      }
    }
    if (count <= 0) break;
  }
  while (ogg_stream_flush(&stream, &page) != 0) put(page);
  std::fclose(out);
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return true;
}

}  // namespace tf::testing
