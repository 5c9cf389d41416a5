// How the real screens lie on a terminal's cells: every text inside the cells of its own rect,
// no two texts on one cell, every caption of a control that can be reached written, the focus
// marked on one line, a toggle's state in characters, and the bands beside the game in the
// scene's own colour.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/frontends/TerminalLines.h"
#include "app/frontends/ViewHooks.h"
#include "platform/ui/Button.h"
#include "platform/ui/Control.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiViewport.h"
#include "rewards/PlayerManager.h"
#include "screens/Menu.h"
#include "tests/app/frontends/TerminalScreens.h"

namespace tf::testing {
namespace {

using Lines = std::vector<TerminalTexts::Line>;

struct Size {
  int columns;
  int rows;
};
constexpr Size kSizes[] = {{80, 24}, {200, 60}};

// A cell belongs to a rect when at least half of it lies inside: its middle is in the rect or
// on its edge. A rect lower than that has the row at its middle.
bool InRect(const UiRect& reference, int column, int row, Size size) {
  const UiRect r = UiViewport::Fit(static_cast<float>(size.columns), static_cast<float>(size.rows * 2)).ToScreen(reference);
  const float x = static_cast<float>(column) + 0.5f;
  const float y = static_cast<float>(row) * 2.0f + 1.0f;
  auto middleIn = [&r](float middle) { return middle >= r.y && middle <= r.bottom(); };
  bool anyRow = false;
  for (int k = 0; k < size.rows; ++k) anyRow |= middleIn(static_cast<float>(k) * 2.0f + 1.0f);
  const bool inRow = anyRow ? middleIn(y) : row == static_cast<int>(std::floor((r.y + r.height * 0.5f) * 0.5f));
  return x >= r.x && x <= r.right() && inRow;
}

class TerminalLayoutTest : public TerminalScreensTest {
 protected:
  // The toggle whose box a mark stands for.
  UiRect ToggleAround(const UiRect& box) {
    for (const UiElement& element : UiLayout::Collect(game.engine.world())) {
      const UiRect& r = element.rect;
      if (element.object->GetComponent<Toggle>() && r.x <= box.x && r.y <= box.y && r.right() >= box.right() &&
          r.bottom() >= box.bottom())
        return r;
    }
    ADD_FAILURE() << "a toggle's mark without its toggle";
    return box;
  }

  // Every rule of the layout, on the screen as it is now, at each size.
  void ExpectLaidOut(const char* screen) {
    const UiDrawList list = DrawList();
    for (const Size size : kSizes) {
      SCOPED_TRACE(std::string(screen) + " at " + std::to_string(size.columns) + "x" + std::to_string(size.rows));
      const Lines lines = TerminalTexts::Lay(list, size.columns, size.rows);
      ExpectInsideTheirCellsAndApart(list, lines, size);
      ExpectEveryReachableCaption(list, lines);
    }
  }

  void ExpectInsideTheirCellsAndApart(const UiDrawList& list, const Lines& lines, Size size) {
    std::set<std::pair<int, int>> taken;
    for (const TerminalTexts::Line& line : lines) {
      const UiDrawCommand& command = list.commands[line.command];
      const UiRect own = command.check == UiDrawCommand::Check::None ? command.rect : ToggleAround(command.rect);
      const int length = TerminalLines::Length(line.run.utf8);
      for (int column = line.run.column; column < line.run.column + length; ++column) {
        EXPECT_TRUE(InRect(own, column, line.run.row, size))
            << "\"" << line.run.utf8 << "\" leaves its rect at " << column << "," << line.run.row;
        EXPECT_TRUE(taken.insert({column, line.run.row}).second)
            << "\"" << line.run.utf8 << "\" writes over another text at " << column << "," << line.run.row;
      }
    }
  }

  // A button the player can reach has its caption on the screen, if only shortened.
  void ExpectEveryReachableCaption(const UiDrawList& list, const Lines& lines) {
    for (const UiElement& element : UiLayout::Collect(game.engine.world())) {
      const Button* button = element.object->GetComponent<Button>();
      if (!button || !button->IsUsable() || !view.input().Reaches(*button)) continue;
      for (size_t i = 0; i < list.commands.size(); ++i) {
        const UiDrawCommand& command = list.commands[i];
        if (command.kind != UiDrawCommand::Kind::Text || command.rect != element.rect || command.text.empty()) continue;
        bool written = false;
        for (const TerminalTexts::Line& line : lines) written |= line.command == i;
        EXPECT_TRUE(written) << "the caption \"" << command.text << "\" of " << element.object->name;
      }
    }
  }

  // Tab over every control: its text is on one line between the marks, or highlighted.
  void ExpectFocusMarkedOnOneLine(const char* screen) {
    int stops = 0;
    for (const UiElement& element : UiLayout::Collect(game.engine.world())) {
      const Control* control = UiInput::UsableControl(*element.object);
      stops += control && control->tabStop && view.input().Reaches(*control) ? 1 : 0;
    }
    for (int step = 0; step < stops; ++step) {
      view.input().MoveFocus(1);
      const std::string name = view.input().focused()->gameObject().name;
      const UiDrawList list = DrawList();
      for (const Size size : kSizes) {
        SCOPED_TRACE(std::string(screen) + ", " + name + " at " + std::to_string(size.columns) + "x" + std::to_string(size.rows));
        std::vector<TerminalCanvas::TextRun> focused;
        for (const TerminalTexts::Line& line : TerminalTexts::Lay(list, size.columns, size.rows))
          if (list.commands[line.command].focused && list.commands[line.command].kind == UiDrawCommand::Kind::Text)
            focused.push_back(line.run);
        ASSERT_FALSE(focused.empty()) << "the focused control's text is written";
        if (focused.size() == 1 && !focused[0].highlight) {
          EXPECT_TRUE(focused[0].utf8.starts_with(">") && focused[0].utf8.ends_with("<")) << focused[0].utf8;
        } else {
          for (const TerminalCanvas::TextRun& run : focused) EXPECT_TRUE(run.highlight) << "\"" << run.utf8 << "\" is highlighted";
        }
      }
    }
  }

  std::vector<std::string> Marks() {
    const UiDrawList list = DrawList();
    std::vector<std::string> marks;
    for (const TerminalTexts::Line& line : TerminalTexts::Lay(list, 80, 24))
      if (list.commands[line.command].check != UiDrawCommand::Check::None) marks.push_back(line.run.utf8);
    return marks;
  }
};

TEST_F(TerminalLayoutTest, TheMenuAndItsSettings) {
  OpenScene(SceneNames::kMenu);
  ExpectLaidOut("menu");
  ExpectFocusMarkedOnOneLine("menu");
  Menu& menu = *GameObject::Find("Canvas")->GetComponent<Menu>();
  ASSERT_TRUE(menu.m_SettingButton->Click());
  ASSERT_TRUE(Shows(menu.m_SettingPannel));
  ExpectLaidOut("settings");
  ExpectFocusMarkedOnOneLine("settings");
}

TEST_F(TerminalLayoutTest, TheGameScreenAndItsCoinPanels) {
  store().SetInt("ShPr2", 1);
  OpenWithProgrammeOn();
  Frames(1);
  ExpectLaidOut("game");
  ExpectFocusMarkedOnOneLine("game");
  PlayerManager& programme = Programme();
  const std::vector<std::pair<const char*, Ref<GameObject>>> panels = {
      {"the first-run card", programme.rolo}, {"the promo card", programme.ShProm}, {"the withdrawal", programme.shapk},
      {"the social task", programme.Tis2}};
  for (const auto& [name, panel] : panels) {
    panel->SetActive(true);
    ExpectLaidOut(name);
    ExpectFocusMarkedOnOneLine(name);
    panel->SetActive(false);
  }
}

// The first level's lesson is the one text that must be read whole: at 80x24 its box reaches a
// row past its card on either side, so it wraps onto four rows instead of ending in "…".
TEST_F(TerminalLayoutTest, TheFirstLessonReadsWholeAtTheSmallestSize) {
  OpenGame();
  const UiDrawList list = DrawList();
  std::string lesson;
  for (const TerminalTexts::Line& line : TerminalTexts::Lay(list, 80, 24))
    if (list.commands[line.command].text.find("take every gem") != std::string::npos)
      lesson += (lesson.empty() ? "" : " ") + line.run.utf8;
  ASSERT_FALSE(lesson.empty()) << "the lesson is on the screen";
  EXPECT_EQ(lesson, "Swipe to slide the cube. Every tile you leave falls away: take every gem.");
}

TEST_F(TerminalLayoutTest, APanelThatOpensTakesTheFocusMarkOffTheControlBehindIt) {
  OpenGame();
  GameObject* withdraw = GameObject::Find("Button_Withdraw");
  ASSERT_NE(withdraw, nullptr);
  while (view.input().focused() == nullptr || &view.input().focused()->gameObject() != withdraw) view.input().MoveFocus(1);
  view.input().Activate();
  ASSERT_TRUE(Shows(Programme().shapk));
  const UiDrawList list = DrawList();
  for (const Size size : kSizes) {
    for (const TerminalTexts::Line& line : TerminalTexts::Lay(list, size.columns, size.rows)) {
      EXPECT_FALSE(line.run.highlight) << line.run.utf8;
      EXPECT_FALSE(line.run.utf8.starts_with("> ")) << line.run.utf8;
    }
  }
  for (const UiDrawCommand& command : list.commands) EXPECT_FALSE(command.focused) << "no focus ring behind the panel";
}

TEST_F(TerminalLayoutTest, AToggleSaysWhetherItIsOn) {
  OpenScene(SceneNames::kMenu);
  Menu& menu = *GameObject::Find("Canvas")->GetComponent<Menu>();
  menu.m_SettingButton->Click();
  const bool muted = menu.m_SoundButton->isOn();
  const std::vector<std::string> before = Marks();
  ASSERT_EQ(before.size(), 2u) << "sound and vibration";
  EXPECT_EQ(before[0], muted ? "[x]" : "[ ]");
  menu.m_SoundButton->Click();
  const std::vector<std::string> after = Marks();
  ASSERT_EQ(after.size(), 2u);
  EXPECT_EQ(after[0], muted ? "[ ]" : "[x]");
  EXPECT_EQ(after[1], before[1]);
}

// The bands left and right of the reference screen against the first column inside it, on the
// rows where nothing but the scene's backdrop covers that column.
TEST_F(TerminalLayoutTest, TheBandsBesideTheGameAreTheScenesOwnColour) {
  const std::vector<std::pair<const char*, std::function<void()>>> screens = {
      {"splash", [this] { OpenScene(SceneNames::kSplash); }},
      {"menu", [this] { OpenScene(SceneNames::kMenu); }},
      {"game", [this] { OpenGame(); }},
      {"game under a card", [this] { Programme().rolo->SetActive(true); }},
  };
  // The title's tiles come within a pixel of the first column inside on the splash, and their
  // smoothed edges would reach it; the bands are what is looked at here.
  view.renderer().SetSmoothEdges(false);
  for (const auto& [name, open] : screens) {
    SCOPED_TRACE(name);
    open();
    Framebuffer frame(80, 48);
    PaintForTerminal(view, frame, 80, 24);
    const UiViewport viewport = UiViewport::Fit(80.0f, 48.0f);
    const int inside = static_cast<int>(std::ceil(viewport.offsetX));
    const UiDrawList list = DrawList();
    int compared = 0;
    for (int y = 0; y < frame.height; ++y) {
      const Vector2 from = viewport.ToReference(static_cast<float>(inside), static_cast<float>(y));
      const Vector2 to = viewport.ToReference(static_cast<float>(inside + 1), static_cast<float>(y + 1));
      bool onlyBackdrop = true;
      for (const UiDrawCommand& command : list.commands) {
        const UiRect& r = command.rect;
        const bool wholeScreen = r.x <= 0.0f && r.y <= 0.0f && r.right() >= UiDrawList::kWidth && r.bottom() >= UiDrawList::kHeight;
        const bool touches = r.x < to.x && r.right() > from.x && r.y < to.y && r.bottom() > from.y;
        if (command.kind == UiDrawCommand::Kind::Rect && !wholeScreen && touches) onlyBackdrop = false;
      }
      if (!onlyBackdrop) continue;
      ++compared;
      for (int band : {0, frame.width - 1}) {
        EXPECT_TRUE(std::equal(frame.Pixel(band, y), frame.Pixel(band, y) + 3, frame.Pixel(inside, y)))
            << "row " << y << ", band column " << band;
      }
    }
    EXPECT_GT(compared, 10);
  }
}

}  // namespace
}  // namespace tf::testing
