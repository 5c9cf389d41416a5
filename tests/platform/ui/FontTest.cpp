// Texts through FreeType: Latin and Cyrillic ink where the text's rect is, wrapping and the
// single-line field with its caret.
#include <gtest/gtest.h>

#include <string>

#include "platform/Engine.h"
#include "platform/services/DebugLog.h"
#include "platform/services/Services.h"
#include "platform/services/WireServices.h"
#include "platform/ui/Font.h"
#include "platform/ui/UiRasterizer.h"

namespace tf {
namespace {

// The ink of a frame (any non-black pixel) and its bounding box, in pixels.
struct Ink {
  // The box starts inverted, so the first inked pixel sets all four sides. Right and bottom are
  // one past the last pixel, which makes right - left the width. With no ink the sides mean
  // nothing, so look at `pixels` first.
  int pixels = 0;
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
};
Ink InkOf(const Framebuffer& frame) {
  Ink ink;
  for (int y = 0; y < frame.height; ++y)
    for (int x = 0; x < frame.width; ++x) {
      const std::uint8_t* p = frame.Pixel(x, y);
      // A pixel counts if any of its three colour channels is above zero, so faint antialiased
      // edges belong to the box too.
      if (p[0] + p[1] + p[2] == 0) continue;
      ++ink.pixels;
      ink.left = std::min(ink.left, x);
      ink.top = std::min(ink.top, y);
      ink.right = std::max(ink.right, x + 1);
      ink.bottom = std::max(ink.bottom, y + 1);
    }
  return ink;
}

// Builds white text, which InkOf can tell from the black frame. The rect and font size are in
// reference pixels of a 1080-wide screen, not in pixels of the framebuffer.
UiDrawCommand TextIn(UiRect rect, std::string text, int fontSize, TextAnchor alignment = TextAnchor::MiddleCenter) {
  return {.kind = UiDrawCommand::Kind::Text, .rect = rect, .color = {1, 1, 1, 1}, .text = std::move(text),
          .fontSize = fontSize, .alignment = alignment};
}

class FontTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp also keeps the test body from running, so a machine without the font reports
    // skipped tests instead of failures.
    if (!rasterizer.hasFont()) GTEST_SKIP() << Font::kRegularPath << " is missing (fonts-dejavu-core)";
  }
  // Every call draws into a new framebuffer, so ink from an earlier text can't be counted again.
  Ink Render(const UiDrawCommand& command, int width, int height) {
    Framebuffer frame(width, height);
    UiDrawList list;
    list.commands.push_back(command);
    rasterizer.Draw(list, frame);
    return InkOf(frame);
  }
  UiRasterizer rasterizer;
};

TEST_F(FontTest, LatinAndCyrillicTextsInkTheirRectAndNothingElse) {
  const UiRect rect{140, 800, 800, 200};
  for (const char* text : {"Level 5", "Рівень 5"}) {
    for (bool bold : {false, true}) {
      for (int width : {1080, 540}) {
        const std::string label = std::string(text) + (bold ? " bold @" : " @") + std::to_string(width);
        UiDrawCommand command = TextIn(rect, text, 72);
        command.bold = bold;
        // Maps reference pixels to the frame: at a width of 540 the scale is 0.5 and the rect's
        // 140 to 940 becomes 70 to 470.
        const float scale = static_cast<float>(width) / 1080.0f;
        const Ink ink = Render(command, width, width * 16 / 9);
        ASSERT_GT(ink.pixels, 0) << label;
        EXPECT_GE(ink.left, rect.x * scale) << label;
        EXPECT_LE(ink.right, rect.right() * scale) << label;
        EXPECT_GE(ink.top, rect.y * scale) << label;
        EXPECT_LE(ink.bottom, rect.bottom() * scale) << label;
        // Centred: the ink's middle is near the rect's middle on both axes.
        EXPECT_NEAR((ink.left + ink.right) * 0.5f, 540 * scale, 4) << label;
        // The vertical tolerance is a fifth of the font size, about 14 pixels at full scale,
        // because ascenders and descenders shift the ink's middle away from the line's.
        EXPECT_NEAR((ink.top + ink.bottom) * 0.5f, 900 * scale, 72 * 0.2f * scale) << label;
        // Glyphs of 72 reference pixels: at least a few hundred inked pixels a letter at full size.
        EXPECT_GT(ink.pixels, 1000 * scale * scale) << label;
      }
    }
  }
}

TEST_F(FontTest, CyrillicLettersAreRealGlyphsNotTheMissingBox) {
  std::unique_ptr<Font> font = Font::Load(Font::kRegularPath);
  ASSERT_TRUE(font);
  // Held by value, so the loads in the loop below can't change the glyph they are compared with.
  const Font::Glyph missing = font->GetGlyph(0xE000, 40);  // a private-use point no face maps
  for (char32_t letter : {U'Р', U'і', U'в', U'е', U'н', U'ь'}) {
    const Font::Glyph& glyph = font->GetGlyph(letter, 40);
    EXPECT_GT(glyph.width * glyph.height, 0);
    EXPECT_NE(glyph.coverage, missing.coverage) << static_cast<unsigned>(letter);
  }
  // Two different letters must differ from each other as well, which a single substitute shape for
  // all of Cyrillic would fail.
  EXPECT_NE(font->GetGlyph(U'Р', 40).coverage, font->GetGlyph(U'в', 40).coverage);
  EXPECT_GT(font->Measure("Рівень 5", 40), font->Measure("Рів", 40));
  EXPECT_EQ(font->Measure("", 40), 0.0f);
}

TEST_F(FontTest, TextWrapsAtSpacesToItsRectAndAlignsTheBlock) {
  const UiRect narrow{100, 200, 420, 900};
  const std::string hint = "Swipe to slide the cube. Every tile you leave falls away.";
  // The rect spans x from 100 to 520 and y from 200 to 1100, and the limits below are those edges,
  // some with one font size of slack.
  const Ink upper = Render(TextIn(narrow, hint, 40, TextAnchor::UpperLeft), 1080, 1920);
  EXPECT_GE(upper.left, 100);
  EXPECT_LE(upper.right, 520) << "no line runs past the rect";
  EXPECT_GT(upper.bottom - upper.top, 3 * 40) << "the hint takes several lines";
  EXPECT_LT(upper.top, 200 + 40);
  const Ink lower = Render(TextIn(narrow, hint, 40, TextAnchor::LowerRight), 1080, 1920);
  EXPECT_GT(lower.bottom, 1100 - 40);
  EXPECT_LE(lower.bottom, 1100);
  EXPECT_EQ(lower.bottom - lower.top, upper.bottom - upper.top) << "the same lines, moved";
  // Both words would fit on one line of this width, so a height above 70 can only come from the
  // newline.
  const Ink broken = Render(TextIn(narrow, "one\ntwo", 40, TextAnchor::UpperLeft), 1080, 1920);
  EXPECT_GT(broken.bottom - broken.top, 70) << "a newline starts a line";
}

TEST_F(FontTest, ALongSingleLineStaysInItsFieldShowingItsEndAndTheCaret) {
  const UiRect field{200, 900, 400, 100};
  UiDrawCommand command = TextIn(field, "a.very.long.address@example.org", 48, TextAnchor::MiddleLeft);
  command.singleLine = true;
  command.caret = true;
  // The field spans x from 200 to 600 and the text is wider than that. Ink must stay inside but
  // end within 10 pixels of the right edge, so the beginning is what gets cut off.
  const Ink ink = Render(command, 1080, 1920);
  EXPECT_GE(ink.left, 200);
  EXPECT_LE(ink.right, 600);
  EXPECT_GT(ink.right, 590) << "the end of the text and the caret are in view";

  // Only the text changes; the caret flag stays set, so a thin, tall bar is all the ink that
  // remains.
  command.text.clear();
  const Ink caretOnly = Render(command, 1080, 1920);
  EXPECT_GE(caretOnly.left, 200);
  EXPECT_LE(caretOnly.right - caretOnly.left, 6) << "an empty field shows just the caret at its start";
  EXPECT_GT(caretOnly.bottom - caretOnly.top, 30);
}

// Uses no fixture, since FontTest would skip it on a machine without fonts, where this path
// matters as well.
TEST(FontLoadTest, AMissingFontFileIsNullWithOneLogLine) {
  Engine engine;
  // Recording is switched on so that the log line can be read back as an event, and the echo to
  // stderr is off to keep the test output quiet.
  WireServices(engine, {.echoLogToStderr = false, .recordEvents = true});
  EXPECT_EQ(Font::Load("/nonexistent/NoSuchFont.ttf"), nullptr);
  const auto events = engine.services().events.TakeAll();
  // Exactly one event is required, which also makes events[0] valid below.
  ASSERT_EQ(events.size(), 1u);
  EXPECT_NE(events[0]["text"].get<std::string>().find("/nonexistent/NoSuchFont.ttf"), std::string::npos);

  // Without fonts the rasterizer still draws rects and skips texts.
  UiRasterizer rasterizer(nullptr, nullptr);
  Framebuffer frame(108, 192);
  UiDrawList list;
  list.commands.push_back(TextIn({0, 0, 1080, 1920}, "Play", 64));
  rasterizer.Draw(list, frame);
  EXPECT_EQ(InkOf(frame).pixels, 0);
}

}  // namespace
}  // namespace tf
