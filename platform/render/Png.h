#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "platform/render/Framebuffer.h"

namespace tf {

// PNG files of frames: 8-bit RGB without alpha, one image, no smaller copies, readable by any
// PNG decoder. Encoding favours speed (fast deflate over row filters that suit flat, shaded
// pictures) so a full phone-sized frame is written inside one frame's end-of-frame step.
class Png {
 public:
  // The PNG bytes of the frame. An empty frame (0 pixels) gives no bytes.
  static std::vector<std::uint8_t> Encode(const Framebuffer& frame);
  // Writes Encode(frame) to path, replacing any file there. False, with nothing else changed,
  // when the frame is empty or the file cannot be written.
  static bool Write(const Framebuffer& frame, const std::filesystem::path& path);

  // What a PNG file says about itself.
  struct Info {
    int width = 0;
    int height = 0;
    bool hasAlpha = false;
    bool color = false;  // not greyscale
    int bitDepth = 0;    // bits per channel
  };
  static std::optional<Info> ReadInfo(std::span<const std::uint8_t> bytes);

  // Decodes any PNG into RGB (alpha dropped, grey widened); nullopt when it is not a PNG.
  // The depth of the returned frame is empty (infinite).
  static std::optional<Framebuffer> Decode(std::span<const std::uint8_t> bytes);
  static std::optional<Framebuffer> Read(const std::filesystem::path& path);
};

}  // namespace tf
