// The terminal picture: half blocks from a frame, texts over it, and only changes re-sent.
#include "app/frontends/TerminalCanvas.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

void Fill(Framebuffer& frame, int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  std::uint8_t* p = frame.Pixel(x, y);
  p[0] = r;
  p[1] = g;
  p[2] = b;
}

TEST(TerminalCanvasTest, AFirstFrameSendsEveryCellAndALaterOneOnlyWhatChanged) {
  TerminalCanvas canvas;
  canvas.Resize(2, 1);
  Framebuffer frame(2, 2);
  Fill(frame, 0, 0, 255, 0, 0);  // cell 0: red over black
  Fill(frame, 1, 0, 255, 0, 0);  // cell 1: red over blue
  Fill(frame, 1, 1, 0, 0, 255);
  EXPECT_EQ(canvas.Update(frame, {}),
            "\x1b[1;1H\x1b[38;2;255;0;0m\x1b[48;2;0;0;0m\xE2\x96\x80"
            "\x1b[48;2;0;0;255m\xE2\x96\x80\x1b[0m");
  EXPECT_EQ(canvas.Update(frame, {}), "") << "nothing changed, nothing sent";

  Fill(frame, 1, 1, 0, 255, 0);
  EXPECT_EQ(canvas.Update(frame, {}), "\x1b[1;2H\x1b[38;2;255;0;0m\x1b[48;2;0;255;0m\xE2\x96\x80\x1b[0m");

  canvas.Invalidate();
  EXPECT_NE(canvas.Update(frame, {}).find("\x1b[1;1H"), std::string::npos) << "after a clear everything goes again";
}

TEST(TerminalCanvasTest, TextsAreCharactersOnTheHalfTheyStandOutOnAndStopAtTheEdge) {
  TerminalCanvas canvas;
  canvas.Resize(3, 1);
  Framebuffer frame(3, 2);
  for (int x = 0; x < 3; ++x) Fill(frame, x, 0, 200, 200, 200);  // light above, black below
  const std::string out = canvas.Update(frame, {{1, 0, "Рівень", {255, 255, 255}}});
  // White stands out on the black lower half, so only the pen changes for the text.
  EXPECT_EQ(out, "\x1b[1;1H\x1b[38;2;200;200;200m\x1b[48;2;0;0;0m\xE2\x96\x80\x1b[38;2;255;255;255m\xD0\xA0\xD1\x96\x1b[0m");
  EXPECT_EQ(out.find("\xD0\xB2"), std::string::npos) << "the third letter would fall off the edge";
}

// Which paper a text's cells get, the pen a faint text blends into it, and a highlight.
TEST(TerminalCanvasTest, ATextsPaperIsTheHalfItStandsOutOnOrItsOwnAndAHighlightIsInReverse) {
  using Half = TerminalCanvas::TextRun::Half;
  const TerminalCanvas::Rgb ink{30, 33, 51};
  struct Case {
    const char* what;
    TerminalCanvas::TextRun run;
    const char* colours;
  };
  const Case cases[] = {
      {"dark ink on the light half", {0, 0, "A", ink}, "\x1b[38;2;30;33;51m\x1b[48;2;200;200;200m"},
      {"its own half, though the other stands out more", {0, 0, "A", ink, 1.0f, Half::Lower},
       "\x1b[38;2;30;33;51m\x1b[48;2;0;0;0m"},
      {"a highlight is in reverse", {0, 0, "A", ink, 1.0f, Half::Either, true}, "\x1b[38;2;200;200;200m\x1b[48;2;30;33;51m"},
      {"a faint text blends into its paper", {0, 0, "A", {0, 0, 0}, 0.5f}, "\x1b[38;2;100;100;100m\x1b[48;2;200;200;200m"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TerminalCanvas canvas;
    canvas.Resize(1, 1);
    Framebuffer frame(1, 2);
    Fill(frame, 0, 0, 200, 200, 200);
    EXPECT_EQ(canvas.Update(frame, {c.run}), std::string("\x1b[1;1H") + c.colours + "A\x1b[0m");
  }
}

}  // namespace
}  // namespace tf
