// The screen service: resolution requests, drawing at step 8, reads and captures, driven by the
// real engine frame by frame.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/Engine.h"
#include "platform/data/DataPaths.h"
#include "platform/render/Png.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"

namespace tf {
namespace {

namespace fs = std::filesystem;

// Paints every pixel with the number of the frame it was painted in.
struct CountingPainter {
  // The count rises before the fill, so the first paint writes 1 and a picture's bytes tell which
  // paint made it.
  int paints = 0;
  void operator()(Framebuffer& frame) {
    ++paints;
    std::fill(frame.rgb.begin(), frame.rgb.end(), static_cast<std::uint8_t>(paints));
  }
};

class ScreenTest : public ::testing::Test {
 protected:
  ScreenTest() {
    // The lambda goes through the member instead of handing over a copy, so painter.paints counts
    // the paints the screen really asked for.
    screen.SetPainter([this](Framebuffer& frame) { painter(frame); });
    engine.SetDrawStep([this] { screen.DrawStep(); });
  }
  ~ScreenTest() override { fs::remove_all(folder); }

  Engine engine;
  Screen screen{8, 6};
  CountingPainter painter;
  fs::path folder = DataPaths::MakeTempFolder("tf_screen_");
};

TEST_F(ScreenTest, AResolutionRequestShowsFromTheNextDrawStep) {
  // The checks inside the observer would pass unnoticed if it were never called; the count proves
  // it ran exactly once.
  int told = 0;
  screen.SetResolutionObserver([&](int w, int h, bool full) {
    ++told;
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 1136);
    EXPECT_FALSE(full);
  });
  engine.RunFrame();
  screen.SetResolution(640, 1136, false);
  EXPECT_EQ(screen.width(), 8) << "still the old size right after the request";
  EXPECT_EQ(screen.height(), 6);
  EXPECT_EQ(screen.ReadFrame().width, 8);

  engine.RunFrame();
  EXPECT_EQ(screen.width(), 640);
  EXPECT_EQ(screen.height(), 1136);
  EXPECT_EQ(screen.frame().rgb.size(), 640u * 1136u * 3u);
  // Paint 1 went to the 8x6 frame, so a 2 in the very last byte shows that the repaint covered the
  // enlarged buffer to its end.
  EXPECT_EQ(screen.frame().rgb.back(), 2) << "the new frame was painted at the new size";
  EXPECT_EQ(told, 1);
}

class EndOfFrameReader : public Component {
 public:
  Screen* screen = nullptr;
  // No byte can be -1, so a coroutine that never reached its read is told apart from one that read
  // black.
  int seen = -1;
  void Start() override { StartCoroutine(Read()); }
  Routine Read() {
    co_await EndOfFrame{};
    seen = screen->ReadFrame().rgb[0];
  }
};

TEST_F(ScreenTest, AnEndOfFrameReadSeesTheFrameDrawnInItsOwnFrame) {
  // This first frame leaves a picture of 1s behind, so a read made before the second draw would
  // give 1, not 2.
  engine.RunFrame();
  EndOfFrameReader& reader = GameObject::Create("reader").AddComponent<EndOfFrameReader>();
  // Must be set before the next frame, when Start launches the coroutine that dereferences it.
  reader.screen = &screen;
  engine.RunFrame();  // Start, then draw (paint 2), then the end-of-frame read
  EXPECT_EQ(reader.seen, 2);
}

TEST_F(ScreenTest, DrawingOnReadPaintsOnlyWhenAndOnceAFrameIsLookedAt) {
  screen.SetDrawOnRead(true);
  for (int i = 0; i < 5; ++i) engine.RunFrame();
  EXPECT_EQ(painter.paints, 0);
  // Five frames went by undrawn and the read paints once, so the value is 1, not 5.
  EXPECT_EQ(screen.ReadFrame().rgb[0], 1);
  screen.ReadFrame();
  EXPECT_EQ(painter.paints, 1);
  engine.RunFrame();
  EXPECT_EQ(screen.frame().rgb[0], 2);
}

TEST_F(ScreenTest, ReadPixelsCopiesTheRectangleClippedAtBothEnds) {
  screen.SetPainter([](Framebuffer& frame) {
    // Red reaches at most 10 * 5 + 7 = 57 and differs for each pixel, so a value names its source:
    // 40 is x 0, y 4.
    for (int y = 0; y < frame.height; ++y)
      for (int x = 0; x < frame.width; ++x) frame.Pixel(x, y)[0] = static_cast<std::uint8_t>(10 * y + x);
  });
  engine.RunFrame();
  Framebuffer into(4, 4);
  // Source column -1 would land at x 2, column 0 lands at 3 and column 1 at 4, outside. Rows 4 and
  // 5 land at 1 and 2; row 6 does not exist.
  screen.ReadPixels(-1, 4, 3, 5, into, 2, 1);  // off the screen's left and bottom, off into's right
  EXPECT_EQ(into.Pixel(3, 1)[0], 40);           // screen (0, 4) lands at (3, 1)
  EXPECT_EQ(into.Pixel(3, 2)[0], 50);
  EXPECT_EQ(into.Pixel(2, 1)[0], 0) << "the column left of the screen stays empty";
  EXPECT_EQ(into.Pixel(3, 3)[0], 0) << "no row below the screen";

  Framebuffer full(8, 6);
  screen.ReadPixels(0, 0, screen.width(), screen.height(), full, 0, 0);
  EXPECT_EQ(full.rgb, screen.frame().rgb);
}

TEST_F(ScreenTest, CaptureWritesTheLastFrameAsPngAtTheScreenSize) {
  engine.RunFrame();
  const fs::path path = folder / "ScreenShot-8X6-0.png";
  ASSERT_TRUE(screen.Capture(path));
  const auto png = Png::Read(path);
  ASSERT_TRUE(png);
  EXPECT_EQ(png->width, 8);
  EXPECT_EQ(png->height, 6);
  EXPECT_EQ(png->rgb, screen.frame().rgb);
  EXPECT_FALSE(screen.Capture(folder / "no such folder" / "x.png"));
}

TEST_F(ScreenTest, TheTemporaryCacheFolderExistsOnceAskedFor) {
  const char* previous = std::getenv("XDG_CACHE_HOME");
  // Copied because setenv may invalidate the pointer getenv returned; afterwards previous is only
  // tested for null.
  const std::string saved = previous ? previous : "";
  setenv("XDG_CACHE_HOME", folder.c_str(), 1);
  const fs::path cache = Screen::TemporaryCachePath();
  EXPECT_EQ(cache, folder / "tilefall");
  EXPECT_TRUE(fs::is_directory(cache));
  // The environment belongs to the whole process, so later tests would see the change. A variable
  // that was unset is removed, not left empty.
  if (previous) {
    setenv("XDG_CACHE_HOME", saved.c_str(), 1);
  } else {
    unsetenv("XDG_CACHE_HOME");
  }
}

}  // namespace
}  // namespace tf
