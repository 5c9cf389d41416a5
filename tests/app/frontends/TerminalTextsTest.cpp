// Which UI texts the terminal writes as characters, and where: those the window would show
// (a text under an opaque panel drawn over it does not show through), each in its own cells.
#include "app/frontends/TerminalTexts.h"

#include "app/frontends/ViewHooks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameView.h"
#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Anchor.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiKit.h"

namespace tf {
namespace {

// Only an opaque panel over the whole text hides it. The half-width cover spans x 0 to 540 and the
// centred label 240 to 840, so part of the label stays in view and it is written in full.
TEST(TerminalTextsTest, ATextUnderAnOpaquePanelDrawnOverItIsNotWritten) {
  struct Case {
    const char* name;
    RectTransform::Placement cover;
    float alpha;
    std::vector<std::string> written;
  };
  const Case cases[] = {
      {"opaque over all of it", Anchor::Fill(), 1.0f, {"Over"}},
      {"a veil over it", Anchor::Fill(), 0.82f, {"Beneath", "Over"}},
      {"opaque over part of it", Anchor::Pin(Anchor::kTopLeft, {540, 1920}), 1.0f, {"Beneath", "Over"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new engine for each case keeps the objects of one scene out of the next.
    Engine engine;
    GameView view(engine, 80, 48, /*drawOnRead=*/true);
    const UiKit kit{UiStyle{}};
    GameObject& scene = GameObject::Create("Canvas");
    scene.AddComponent<Canvas>();
    kit.MakeLabel(scene, "Beneath", {.text = "Beneath", .place = Anchor::Centre({600, 100})});
    GameObject& top = GameObject::Create("Top");
    // The higher order draws this canvas after the other, which puts the cover over "Beneath".
    top.AddComponent<Canvas>().sortingOrder = 1;
    GameObject& cover = kit.MakePanel(top, "Cover", {.place = c.cover, .color = Color{0.1f, 0.1f, 0.2f, c.alpha}});
    kit.MakeLabel(cover, "Over", {.text = "Over", .place = Anchor::Pin(Anchor::kTop, {300, 100}, {0, 100})});
    engine.RunFrame();

    // The frame has two pixel rows for each of the 48 cell rows.
    Framebuffer frame(80, 96);
    std::vector<std::string> written;
    for (const TerminalCanvas::TextRun& run : PaintForTerminal(view, frame, 80, 48)) written.push_back(run.utf8);
    EXPECT_EQ(written, c.written);
  }
}

// On 54 × 48 cells the reference screen fits exactly: a cell is 20 reference pixels wide and
// 40 high, row r's middle at 40 r + 20.
constexpr int kColumns = 54;
constexpr int kRows = 48;

// White and opaque, so that a shade found on a run comes from what was drawn over it.
UiDrawCommand Label(UiRect rect, std::string text, TextAnchor alignment = TextAnchor::MiddleCenter) {
  return {.kind = UiDrawCommand::Kind::Text, .rect = rect, .color = {1, 1, 1, 1}, .text = std::move(text), .alignment = alignment};
}

// Lays the commands in the order given, which is also their drawing order: a later one lies over
// an earlier one.
std::vector<TerminalCanvas::TextRun> Runs(const std::vector<UiDrawCommand>& commands) {
  std::vector<TerminalCanvas::TextRun> runs;
  for (TerminalTexts::Line& line : TerminalTexts::Lay(UiDrawList{commands}, kColumns, kRows)) runs.push_back(line.run);
  return runs;
}

// Puts each run as "column,row text", so one comparison covers both its place and its words.
std::vector<std::string> Texts(const std::vector<TerminalCanvas::TextRun>& runs) {
  std::vector<std::string> texts;
  for (const auto& run : runs) texts.push_back(std::to_string(run.column) + "," + std::to_string(run.row) + " " + run.utf8);
  return texts;
}

TEST(TerminalTextsTest, TheUpperOfTwoTextsWhoseRectsOverlapKeepsItsRowsAndTheLowerTakesWhatIsLeft) {
  // The heading would sit on row 2, where the body drawn after it stands.
  const std::vector<UiDrawCommand> commands = {Label({0, 40, 400, 120}, "Heading"),
                                               Label({0, 80, 400, 120}, "one two three four five six")};
  // Both rects are 20 cells wide; the heading's holds rows 1 to 3 and the body's rows 2 to 4. The
  // body needs two lines and takes rows 2 and 3, which leaves row 1 to the heading. Centring 18
  // characters in 20 cells starts them at column 1, and 8 characters at column 6.
  EXPECT_EQ(Texts(Runs(commands)), (std::vector<std::string>{"7,1 Heading", "1,2 one two three four", "6,3 five six"}));
}

TEST(TerminalTextsTest, TheFocusedTextIsMarkedOnItsLineWhenTheMarksFitAndHighlightedWhenNot) {
  struct Case {
    const char* what;
    float width;  // reference pixels, 20 a cell
    const char* text;
    std::vector<std::string> lines;
    bool highlighted;
  };
  // The widths come to 8, 6, 4 and 10 cells. "> Play <" needs 8 and ">Play<" needs 6, so at 4 only
  // the highlight is left. A text on two lines gets no marks, and both of its lines are
  // highlighted.
  const Case cases[] = {
      {"room for both marks and their spaces", 160, "Play", {"> Play <"}, false},
      {"room for the marks alone", 120, "Play", {">Play<"}, false},
      {"no room for marks", 80, "Play", {"Play"}, true},
      {"two lines", 200, "Skip for 1000 coins", {"Skip for", "1000 coins"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UiDrawCommand focused = Label({0, 0, c.width, 80}, c.text);
    focused.focused = true;
    std::vector<std::string> lines;
    for (const auto& run : Runs({focused})) {
      lines.push_back(run.utf8);
      EXPECT_EQ(run.highlight, c.highlighted);
    }
    // Also catches a text that was not written at all, for which the loop above would check
    // nothing.
    EXPECT_EQ(lines, c.lines);
  }
}

TEST(TerminalTextsTest, AFieldsCaretFollowsItsTextOrStandsBeforeThePlaceholder) {
  UiDrawCommand typed = Label({0, 0, 400, 40}, "abc", TextAnchor::MiddleLeft);
  typed.singleLine = typed.caret = true;
  UiDrawCommand empty = typed;
  empty.text.clear();
  const UiDrawCommand placeholder = Label({0, 0, 400, 40}, "Type the code", TextAnchor::MiddleLeft);
  EXPECT_EQ(Texts(Runs({typed})), (std::vector<std::string>{"0,0 abc_"}));
  // The field and its placeholder share a rect, yet one run is expected: the caret takes column 0
  // and the placeholder moves one cell right, so neither overwrites the other.
  EXPECT_EQ(Texts(Runs({empty, placeholder})), (std::vector<std::string>{"0,0 _Type the code"}));
  typed.text = "a-very-long-promo-code";
  // With the caret the text is 23 characters for 20 cells, so the mark and the last 19 are kept.
  EXPECT_EQ(Texts(Runs({typed})), (std::vector<std::string>{"0,0 …ry-long-promo-code_"})) << "the end, where the caret is";
}

TEST(TerminalTextsTest, ATextUnderAVeilTakesItsShadeAndAToggleSaysItsState) {
  const UiDrawCommand veil{.rect = {0, 0, 1080, 1920}, .color = {0, 0, 0, 0.5f}};
  const std::vector<TerminalCanvas::TextRun> shaded = Runs({Label({0, 0, 400, 80}, "Home"), veil});
  ASSERT_EQ(shaded.size(), 1u);
  // Black at alpha 0.5 over white leaves 127.5, rounded to 128.
  EXPECT_EQ(shaded[0].color, (TerminalCanvas::Rgb{128, 128, 128}));

  // The box spans x 20 to 80, which is cells 1 to 3 and just enough for the three characters of
  // the mark. The two rects after it are opaque and lie within it, so they would count as covers
  // if they were not taken as parts of the toggle.
  UiDrawCommand box{.rect = {20, 0, 60, 40}, .color = {0.3f, 0.3f, 0.36f, 1}, .check = UiDrawCommand::Check::On};
  const UiDrawCommand inside{.rect = {26, 6, 48, 28}, .color = {1, 1, 1, 1}};
  const UiDrawCommand check{.rect = {33, 13, 34, 14}, .color = {1, 0.6f, 0.2f, 1}};
  EXPECT_EQ(Texts(Runs({box, inside, check})), (std::vector<std::string>{"1,0 [x]"})) << "the box's own parts do not hide it";
  // The character between the brackets follows this field.
  box.check = UiDrawCommand::Check::Off;
  EXPECT_EQ(Texts(Runs({box, inside})), (std::vector<std::string>{"1,0 [ ]"}));
}

}  // namespace
}  // namespace tf
