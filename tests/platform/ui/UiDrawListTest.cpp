// What the UI hands to the rasterizer and the terminal: the commands of the active controls in
// drawing order, with their looks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Modal.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiDrawListBuilder.h"
#include "platform/ui/UiInput.h"

namespace tf {
namespace {

using Kind = UiDrawCommand::Kind;

// Every test starts with one enabled canvas and an input without focus. Objects made by Place go
// under that canvas, and Draw turns the current state of both into commands.
class UiDrawListTest : public ::testing::Test {
 protected:
  UiDrawListTest() { canvas.AddComponent<Canvas>(); }

  // Anchors and pivot all at (0, 0) make anchoredPosition the top-left corner and sizeDelta the
  // plain size, so `rect` reads as reference-screen coordinates as long as the parent starts at
  // the origin, as the canvas does.
  GameObject& Place(const char* name, UiRect rect, GameObject* parent = nullptr) {
    GameObject& object = GameObject::Create(name, parent ? parent : &canvas);
    object.AddComponent<RectTransform>().Set({.anchorMin = {0, 0}, .anchorMax = {0, 0}, .pivot = {0, 0},
                                              .anchoredPosition = {rect.x, rect.y}, .sizeDelta = {rect.width, rect.height}});
    return object;
  }
  // Builds the list anew on each call, so a change to a control or to the input shows in the next
  // Draw. The input is passed in because press, focus and caret looks depend on it.
  std::vector<UiDrawCommand> Draw() { return UiDrawListBuilder::Build(engine.world(), &input).commands; }
  // Keeps the order of the commands and drops the rectangles, so a test can compare text without
  // counting the boxes around it.
  static std::vector<std::string> Texts(const std::vector<UiDrawCommand>& commands) {
    std::vector<std::string> texts;
    for (const auto& c : commands)
      if (c.kind == Kind::Text) texts.push_back(c.text);
    return texts;
  }

  // Members are initialised in this order: the engine has to exist before the canvas object is
  // created and before the input takes its world.
  Engine engine;
  GameObject& canvas = GameObject::Create("Canvas");
  UiInput input{engine.world()};
};

TEST_F(UiDrawListTest, ActiveObjectsDrawInHierarchyOrderImageBeforeText) {
  GameObject& panel = Place("panel", {0, 0, 1080, 400});
  panel.AddComponent<Image>().color = {0, 0, 0, 0.5f};
  Text& title = GameObject::Create("title", &panel).AddComponent<Text>();
  title.text = "Рівень 5";
  title.fontSize = 64;
  title.bold = true;
  // Two ways to be left out: this object is inactive as a whole, while `off` below is an active
  // object whose Text component is disabled. Neither may add a command.
  GameObject& hidden = Place("hidden", {0, 500, 100, 100});
  hidden.AddComponent<Image>();
  hidden.SetActive(false);
  Text& off = Place("off", {0, 600, 100, 100}).AddComponent<Text>();
  off.text = "disabled";
  off.SetEnabled(false);
  Scrollbar& bar = Place("bar", {100, 700, 800, 40}).AddComponent<Scrollbar>();
  bar.SetSize(0.25f);
  Toggle& toggle = Place("toggle", {0, 800, 400, 100}).AddComponent<Toggle>();

  std::vector<UiDrawCommand> commands = Draw();
  // Six are the panel's image, the title, the bar's track and fill, and the border and inside of
  // the toggle's box.
  ASSERT_EQ(commands.size(), 6u);
  EXPECT_EQ(commands[0].kind, Kind::Rect);
  EXPECT_EQ(commands[0].rect, (UiRect{0, 0, 1080, 400}));
  EXPECT_EQ(commands[0].color, (Color{0, 0, 0, 0.5f}));
  EXPECT_EQ(commands[1].kind, Kind::Text);
  EXPECT_EQ(commands[1].text, "Рівень 5");
  EXPECT_EQ(commands[1].rect, (UiRect{0, 0, 1080, 400})) << "a Text without a RectTransform sits in its parent's rect";
  EXPECT_EQ(commands[1].fontSize, 64);
  EXPECT_TRUE(commands[1].bold);
  EXPECT_EQ(commands[2].rect, (UiRect{100, 700, 800, 40})) << "the track";
  // A size of 0.25 on a track 800 wide gives a fill 200 wide, starting at the track's own x of
  // 100.
  EXPECT_EQ(commands[3].rect, (UiRect{100, 700, 200, 40})) << "the fill is the bar's size from the left";
  EXPECT_EQ(commands[3].color, bar.fillColor);
  // The toggle's box: border and inside; the check only while on.
  toggle.SetIsOn(true);
  commands = Draw();
  ASSERT_EQ(commands.size(), 7u);
  EXPECT_EQ(commands.back().color, toggle.checkColor);
  bar.SetSize(0.0f);
  // The list falls from seven to six: the track and the checked toggle remain, and the fill is
  // left out rather than drawn with zero width.
  EXPECT_EQ(Draw().size(), 6u) << "an empty bar has no fill";
}

TEST_F(UiDrawListTest, AFieldShowsItsPlaceholderInItsColourWhileEmptyAndTheCaretWhileFocused) {
  GameObject& object = Place("field", {100, 100, 600, 120});
  InputField& field = object.AddComponent<InputField>();
  Text& placeholder = GameObject::Create("Placeholder", &object).AddComponent<Text>();
  placeholder.text = "E-mail";
  placeholder.color = {1, 0, 0, 1};  // the game marks a bad entry this way
  // The field knows its placeholder through this pointer. The text and colour stay on the child's
  // Text, which is why a game can recolour it there.
  field.placeholder = &placeholder;

  std::vector<UiDrawCommand> commands = Draw();
  ASSERT_EQ(Texts(commands), (std::vector<std::string>{"E-mail"}));
  EXPECT_EQ(commands.back().color, (Color{1, 0, 0, 1}));
  EXPECT_FALSE(commands.back().caret);

  // The field covers x 100 to 700 and y 100 to 220, so this point is on it and the press alone
  // gives it the focus.
  input.PointerDown({150, 150});
  commands = Draw();
  ASSERT_EQ(Texts(commands), (std::vector<std::string>{"", "E-mail"})) << "an empty caret line, then the placeholder";
  EXPECT_TRUE(commands[1].caret);

  input.Type("me@example.org");
  commands = Draw();
  ASSERT_EQ(Texts(commands), (std::vector<std::string>{"me@example.org"}));
  // A reference into `commands`, valid because the vector is not assigned again in this test.
  const UiDrawCommand& typed = commands.back();
  EXPECT_TRUE(typed.caret);
  EXPECT_TRUE(typed.singleLine);
  EXPECT_EQ(typed.color, field.textColor);
  // The typed line is inset by the padding on the left and right and keeps the field's full
  // height, so the width loses the padding twice.
  EXPECT_EQ(typed.rect, (UiRect{100 + field.padding, 100, 600 - 2 * field.padding, 120}));

  // Far outside the field and on no other control, so the press clears the focus. The typed text
  // remains, and it is the last command that is checked for the caret.
  input.PointerDown({1000, 1800});
  EXPECT_FALSE(Draw().back().caret) << "no caret once the focus has gone";
}

TEST_F(UiDrawListTest, ControlsLookPressedFocusedOrDimmed) {
  GameObject& object = Place("button", {100, 100, 400, 150});
  Button& button = object.AddComponent<Button>();
  Image& image = object.AddComponent<Image>();
  image.color = {0.5f, 1.0f, 0.5f, 1.0f};
  image.cornerRadius = 30;
  Text& label = GameObject::Create("Label", &object).AddComponent<Text>();
  label.text = "Play";

  std::vector<UiDrawCommand> commands = Draw();
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(commands[0].color, image.color);
  EXPECT_EQ(commands[0].cornerRadius, 30);

  // Inside the button, which covers x 100 to 500 and y 100 to 250. The pointer stays down until
  // the PointerUp further on, so the draws in between see a press in progress.
  input.PointerDown({200, 200});
  const Color pressed = Draw()[0].color;
  // Green is the channel at full strength in the image, so darkening shows there. Alpha must stay
  // at 1: a pressed button gets darker, not see-through.
  EXPECT_LT(pressed.g, image.color.g);
  EXPECT_EQ(pressed.a, 1.0f);
  input.PointerMove({900, 900});
  EXPECT_EQ(Draw()[0].color, image.color) << "not pressed once the pointer leaves";
  input.PointerUp({900, 900});

  EXPECT_EQ(Draw().size(), 2u) << "a pointer press gives the focus without the ring";
  // The button is the sole control, so the walk lands on it again. What changes is that focus
  // moved by key is shown, which adds the ring and the gap in front of the two earlier commands.
  input.MoveFocus(1);
  commands = Draw();
  ASSERT_EQ(commands.size(), 4u);
  EXPECT_EQ(commands[0].color, UiDrawListBuilder::kFocusColor) << "the ring is drawn under the control";
  // The ring reaches 13 units past the button on each side: 100 - 13 = 87, 400 + 26 = 426 and 150
  // + 26 = 176. The gap below reaches 5, which leaves a visible band 8 wide.
  EXPECT_EQ(commands[0].rect, (UiRect{87, 87, 426, 176}));
  EXPECT_EQ(commands[1].color, UiDrawListBuilder::kFocusGapColor) << "a dark gap parts the ring from a face of any colour";
  EXPECT_EQ(commands[1].rect, (UiRect{95, 95, 410, 160}));
  EXPECT_TRUE(commands[2].focused);
  EXPECT_TRUE(commands[3].focused) << "the label belongs to the focused control";

  button.interactable = false;
  commands = Draw();
  ASSERT_EQ(commands.size(), 2u) << "no ring on a control that cannot be used";
  // Without ring and gap the face is command 0 again. It is dimmed by lowering its alpha.
  EXPECT_LT(commands[0].color.a, 1.0f);
  EXPECT_FALSE(commands[1].focused);
}

TEST_F(UiDrawListTest, NoFocusIsDrawnOnAControlBehindAModalPanel) {
  GameObject& object = Place("open", {100, 100, 400, 150});
  object.AddComponent<Button>();
  input.MoveFocus(1);
  // Makes sure the ring is there first. Without this the loop below could pass simply because
  // nothing had been focused.
  ASSERT_EQ(Draw().front().color, UiDrawListBuilder::kFocusColor);
  // Added after the button and covering the whole 1080 by 1920 reference screen. The button itself
  // stays active and interactable, so its lost ring is due to the Modal.
  GameObject& sheet = Place("Sheet", {0, 0, 1080, 1920});
  sheet.AddComponent<Modal>();
  for (const UiDrawCommand& command : Draw()) {
    EXPECT_NE(command.color, UiDrawListBuilder::kFocusColor) << "no ring";
    EXPECT_FALSE(command.focused);
  }
}

}  // namespace
}  // namespace tf
