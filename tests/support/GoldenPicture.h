#pragma once
// Compares a drawn frame with its picture in tests/golden/, or writes the picture when
// TILEFALL_UPDATE_GOLDEN is set (scripts/update-golden).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/render/Framebuffer.h"
#include "platform/render/Png.h"

namespace tf::testing {

// How far a frame may stray from its picture: a pixel differs when a channel is off by more
// than `channel`, and at most `share` of the pixels may differ. The default is exact.
struct GoldenTolerance {
  int channel = 0;
  double share = 0.0;
};

inline void ExpectGoldenPicture(const std::string& name, const Framebuffer& frame, GoldenTolerance tolerance = {}) {
  const std::filesystem::path path = std::filesystem::path(TILEFALL_SOURCE_DIR) / "tests" / "golden" / (name + ".png");
  if (std::getenv("TILEFALL_UPDATE_GOLDEN")) {
    ASSERT_TRUE(Png::Write(frame, path)) << path;
    return;
  }
  const auto golden = Png::Read(path);
  ASSERT_TRUE(golden) << "missing golden " << path << ": run scripts/update-golden";
  ASSERT_EQ(golden->width, frame.width);
  ASSERT_EQ(golden->height, frame.height);
  int differing = 0;
  for (size_t i = 0; i < frame.rgb.size(); i += 3) {
    for (size_t c = 0; c < 3; ++c) {
      if (std::abs(frame.rgb[i + c] - golden->rgb[i + c]) > tolerance.channel) {
        ++differing;
        break;
      }
    }
  }
  const int allowed = static_cast<int>(tolerance.share * frame.width * frame.height);
  if (differing > allowed) {
    const std::filesystem::path actual = std::filesystem::temp_directory_path() / (name + ".actual.png");
    Png::Write(frame, actual);
    ADD_FAILURE() << differing << " pixels (more than " << allowed << ") differ from " << path << "; this run drew " << actual;
  }
}

}  // namespace tf::testing
