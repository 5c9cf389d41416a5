// The widgets panels are built of: named the way scenes and snapshots expect, in the style's
// look unless their options say otherwise, and laid out so their parts do not overlap.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiDrawListBuilder.h"
#include "platform/ui/UiInput.h"
#include "platform/ui/UiKit.h"

namespace tf {
namespace {

using Kind = UiDrawCommand::Kind;

// Colours no default has, so each one shows where it came from.
UiStyle TestStyle() {
  // No two of these colours are equal, so a widget that reads the wrong style entry fails its
  // check. Sizes, rounding and padding are left at their defaults, and the tests read them back
  // through `style` instead of repeating numbers.
  return {.text = {0.1f, 0.2f, 0.3f, 1}, .caption = {0.2f, 0.3f, 0.4f, 1}, .face = {0.3f, 0.4f, 0.5f, 1},
          .check = {0.4f, 0.5f, 0.6f, 1}, .card = {0.5f, 0.6f, 0.7f, 1}, .cardTitle = {0.6f, 0.7f, 0.8f, 1},
          .field = {0.7f, 0.8f, 0.9f, 1}, .fieldText = {0.8f, 0.9f, 0.1f, 1}, .placeholder = {0.9f, 0.1f, 0.2f, 1},
          .barTrack = {0.1f, 0.3f, 0.5f, 1}, .barFill = {0.2f, 0.4f, 0.6f, 1}};
}

// Tests build widgets with `kit` on a real canvas and check them in two ways: by the components on
// the objects and by the draw commands that result from them.
class UiKitTest : public ::testing::Test {
 protected:
  UiKitTest() { canvas.AddComponent<Canvas>(); }

  std::vector<UiDrawCommand> Draw() { return UiDrawListBuilder::Build(engine.world(), &input).commands; }
  // Looks through the direct children only. The child found must carry a Text, as the pointer is
  // dereferenced at once. An unknown name throws, so the test fails with that name in the message
  // instead of going on with a bad reference.
  static const Text& Child(const Component& owner, const char* name) {
    for (Transform* child : owner.transform().children())
      if (child->gameObject().name == name) return *child->gameObject().GetComponent<Text>();
    throw std::runtime_error(std::string("no child ") + name);
  }

  Engine engine;
  GameObject& canvas = GameObject::Create("Canvas");
  UiInput input{engine.world()};
  // Has to stand before `style`, which is a reference bound to what this object returns.
  const UiKit kit{TestStyle()};
  const UiStyle& style = kit.style();
};

TEST_F(UiKitTest, ButtonsAndLabelsTakeTheStyleUnlessTheirOptionsSayOtherwise) {
  Button& plain = kit.MakeButton(canvas, "Plain", {.caption = "Rate", .place = Anchor::At({0.5f, 0.2f}, {300, 120})});
  const Color gold{1, 0.8f, 0.2f, 1};
  // Overrides just the face colour and the caption size. The checks below compare it with `plain`,
  // which shows the style's values for the same settings.
  Button& main = kit.MakeButton(canvas, "Main", {.caption = "Play", .place = Anchor::At({0.5f, 0.5f}, {600, 200}),
                                                 .face = gold, .fontSize = 90});
  EXPECT_EQ(plain.gameObject().GetComponent<Image>()->color, style.face);
  // The corner radius is not a fixed number but a share of the button's 120 height, so it follows
  // the size.
  EXPECT_FLOAT_EQ(plain.gameObject().GetComponent<Image>()->cornerRadius, 120 * style.rounding);
  const Text& caption = Child(plain, "Label");
  EXPECT_EQ(caption.text, "Rate");
  EXPECT_EQ(caption.color, style.caption);
  EXPECT_EQ(caption.fontSize, style.captionSize);
  EXPECT_EQ(caption.bold, style.boldCaptions);
  EXPECT_EQ(main.gameObject().GetComponent<Image>()->color, gold);
  EXPECT_EQ(Child(main, "Label").fontSize, 90);

  Text& label = kit.MakeLabel(canvas, "Level", {.text = "Level 1", .place = Anchor::Pin(Anchor::kTop, {520, 120})});
  EXPECT_EQ(label.color, style.text);
  EXPECT_EQ(label.fontSize, style.labelSize);
  EXPECT_EQ(label.gameObject().GetComponent<Image>(), nullptr) << "no backdrop unless asked";
  // Asking for a backdrop adds an Image to the label's own object. Its radius is half the height,
  // 120 / 2 = 60, which rounds the ends fully.
  Text& pill = kit.MakeLabel(canvas, "Pill", {.place = Anchor::Pin(Anchor::kTop, {520, 120}), .color = gold, .backdrop = gold});
  EXPECT_EQ(pill.color, gold);
  EXPECT_FLOAT_EQ(pill.gameObject().GetComponent<Image>()->cornerRadius, 60) << "a backdrop is a pill";

  int clicks = 0;
  main.onClick.AddListener([&] { ++clicks; });
  // The middle of the 1080 by 1920 reference screen, where Main is centred. The other widgets lie
  // well away from it, so the click can only be Main's.
  input.PointerDown({540, 960});
  input.PointerUp({540, 960});
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiKitTest, AToggleCaptionStandsBesideItsBox) {
  Toggle& toggle = kit.MakeToggle(canvas, "Sound", {.caption = "Mute sound", .place = Anchor::At({0.5f, 0.5f}, {760, 130})});
  EXPECT_EQ(toggle.checkColor, style.check);
  EXPECT_EQ(Child(toggle, "Label").alignment, TextAnchor::MiddleLeft);
  // The order matters for the indices below: the face is the background, the box with its border
  // and inside comes next, and the caption is last. The toggle is off, so there is no check mark
  // among them.
  const std::vector<UiDrawCommand> commands = Draw();
  ASSERT_EQ(commands.size(), 4u) << "face, box border, box inside, caption";
  EXPECT_EQ(commands[0].color, style.face);
  const UiRect box = commands[1].rect;
  const UiDrawCommand& caption = commands[3];
  ASSERT_EQ(caption.kind, Kind::Text);
  EXPECT_EQ(caption.text, "Mute sound");
  // Together the two bounds keep the caption between the right side of the box and the right side
  // of the face, so a long caption cannot run under the box.
  EXPECT_GE(caption.rect.x, box.right()) << "the caption starts past the box";
  EXPECT_LE(caption.rect.right(), commands[0].rect.right());
}

TEST_F(UiKitTest, AFieldShowsItsPlaceholderWhereTheTypedTextWillStand) {
  InputField& field = kit.MakeInputField(canvas, "Email", {.placeholder = "E-mail", .place = Anchor::At({0.5f, 0.5f}, {760, 140}),
                                                           .characterLimit = 5});
  std::vector<UiDrawCommand> commands = Draw();
  ASSERT_EQ(commands.size(), 2u) << "face, placeholder";
  EXPECT_EQ(commands[0].color, style.field);
  // A copy, not a reference, because `commands` is assigned again below while these values are
  // still needed for the comparison.
  const UiDrawCommand placeholder = commands[1];
  EXPECT_EQ(placeholder.text, "E-mail");
  EXPECT_EQ(placeholder.color, style.placeholder);

  // The field is centred on the screen, so this point gives it the focus and the typing goes to
  // it.
  input.PointerDown({540, 960});
  input.Type("me@example.org");
  // The limit from the options reaches the field: the first five characters of the address are
  // kept and the rest is cut.
  EXPECT_EQ(field.text(), "me@ex") << "the limit holds";
  commands = Draw();
  ASSERT_EQ(commands.size(), 2u) << "face, typed text; the placeholder has gone";
  EXPECT_EQ(commands[1].text, "me@ex");
  EXPECT_EQ(commands[1].color, style.fieldText);
  // The same rect and font size for both texts mean that nothing jumps when the first character
  // replaces the placeholder.
  EXPECT_EQ(commands[1].rect, placeholder.rect);
  EXPECT_EQ(commands[1].fontSize, placeholder.fontSize);
}

TEST_F(UiKitTest, ACardsTitleRunsAcrossItsTopAndABarFillsFromTheLeft) {
  // The widgets are made in the order the commands are expected in, and the card with a title
  // takes two places. The indices 0 to 4 below depend on this order.
  kit.MakeCard(canvas, "Done", {.title = "Level complete!", .place = Anchor::Centre({880, 690})});
  // The face is given a colour that is not the style's card colour, so command 2 shows that the
  // option wins.
  GameObject& bare = kit.MakeCard(canvas, "Hint", {.place = Anchor::Centre({960, 240}), .face = style.text});
  Scrollbar& bar = kit.MakeBar(canvas, "Gems", {.place = Anchor::Pin(Anchor::kTop, {640, 36})});
  bar.SetSize(0.5f);
  const std::vector<UiDrawCommand> commands = Draw();
  ASSERT_EQ(commands.size(), 5u) << "card, title, bare card, track, fill";
  EXPECT_EQ(commands[0].color, style.card);
  EXPECT_EQ(commands[0].cornerRadius, style.cardRadius);
  const UiRect& face = commands[0].rect;
  EXPECT_EQ(commands[1].text, "Level complete!");
  EXPECT_EQ(commands[1].color, style.cardTitle);
  // The title is inset by the card's padding at the left, right and top, so its width is the
  // card's less twice the padding. Its height is a setting of the style and does not depend on the
  // card's 690.
  EXPECT_EQ(commands[1].rect, (UiRect{face.x + style.cardPadding, face.y + style.cardPadding,
                                      face.width - 2 * style.cardPadding, style.cardTitleHeight}));
  EXPECT_TRUE(bare.transform().children().empty()) << "no title, no child";
  EXPECT_EQ(commands[2].color, style.text);
  EXPECT_EQ(commands[3].color, style.barTrack);
  EXPECT_EQ(commands[4].color, style.barFill);
  // Half of the bar's 640.
  EXPECT_EQ(commands[4].rect.width, 320);
}

}  // namespace
}  // namespace tf
