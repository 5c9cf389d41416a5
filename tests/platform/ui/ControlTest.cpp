// The control base: a kind of control the engine has never seen takes hits, the focus,
// presses and draws through Control alone, and the rules of "usable" and "press" hold for all.
#include <gtest/gtest.h>

#include <vector>

#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiDrawListBuilder.h"
#include "platform/ui/UiInput.h"

namespace tf {
namespace {

// Counts its presses and draws one pip per press over its face.
class Stepper : public Control {
 public:
  // Raised only by OnPress, so it counts accepted presses and also decides how many pips are
  // painted.
  int steps = 0;
  bool IsPressable() const override { return true; }
  Color PlainFace() const override { return {0.2f, 0.4f, 0.6f, 1.0f}; }
  // Appends to the commands already in `out`. Pips are 8 wide and start 10 apart, so the second
  // one begins at paint.rect.x + 10.
  void PaintContent(const Paint& paint, std::vector<UiDrawCommand>& out) const override {
    for (int i = 0; i < steps; ++i)
      out.push_back({.rect = {paint.rect.x + 10.0f * static_cast<float>(i), paint.rect.y, 8, 8}, .color = {1, 1, 1, 1}, .focused = paint.inFocus});
  }

 protected:
  void OnPress() override { ++steps; }
};

class ControlTest : public ::testing::Test {
 protected:
  // The body runs after the members below are built, so the canvas object already exists here.
  ControlTest() { canvas.AddComponent<Canvas>(); }

  template <class T>
  T& Make(const char* name, float y) {
    // Each control is 200 by 100 and hangs from the canvas's top-left corner, so tests pass y in
    // steps of 100 to stack controls without overlap.
    GameObject& object = GameObject::Create(name, &canvas);
    object.AddComponent<RectTransform>().Set(
        {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .pivot = {0, 0}, .anchoredPosition = {0, y}, .sizeDelta = {200, 100}});
    return object.AddComponent<T>();
  }

  // Must stay the first member: the objects below are built in declaration order, and `input`
  // takes this engine's world.
  Engine engine;
  GameObject& canvas = GameObject::Create("Canvas");
  UiInput input{engine.world()};
};

TEST_F(ControlTest, ANewKindOfControlWorksThroughTheBaseAlone) {
  Stepper& stepper = Make<Stepper>("stepper", 0);
  EXPECT_EQ(UiInput::HitTest(engine.world(), {50, 50}), &stepper);
  // The pointer goes down and up on the same control, which makes the first press; Activate on the
  // focused control makes the second.
  input.PointerDown({50, 50});
  input.PointerUp({50, 50});
  input.MoveFocus(1);
  EXPECT_EQ(input.focused(), &stepper);
  input.Activate();
  EXPECT_EQ(stepper.steps, 2) << "a tap and Enter each press it";
  EXPECT_FALSE(input.typing()) << "it takes no text";

  const std::vector<UiDrawCommand> commands = UiDrawListBuilder::Build(engine.world(), &input).commands;
  // Stops the test before the indexing below. Commands 0 and 1 are the ring and its gap, 2 is the
  // face, 3 and 4 are the pips.
  ASSERT_EQ(commands.size(), 5u) << "focus ring and its gap, plain face, two pips";
  EXPECT_EQ(commands[2].color, stepper.PlainFace());
  EXPECT_EQ(commands[4].rect, (UiRect{10, 0, 8, 8}));
  EXPECT_TRUE(commands[4].focused);
}

TEST_F(ControlTest, OnlyAUsableControlWithSomethingToPressTakesAPress) {
  Stepper& stepper = Make<Stepper>("stepper", 0);
  InputField& field = Make<InputField>("field", 100);
  Toggle& toggle = Make<Toggle>("toggle", 200);
  struct Case {
    // Each way of blocking comes with its undo, so the next case starts from a usable control.
    const char* label;
    void (*block)(Control&);
    void (*unblock)(Control&);
  };
  const Case cases[] = {
      {"not interactable", [](Control& c) { c.interactable = false; }, [](Control& c) { c.interactable = true; }},
      {"inactive", [](Control& c) { c.gameObject().SetActive(false); }, [](Control& c) { c.gameObject().SetActive(true); }},
      {"disabled", [](Control& c) { c.SetEnabled(false); }, [](Control& c) { c.SetEnabled(true); }},
  };
  // The input field is left out because its Press fails even when it is usable; that is checked
  // after the loop.
  for (Control* control : std::vector<Control*>{&stepper, &toggle}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.label);
      c.block(*control);
      EXPECT_FALSE(control->IsUsable());
      EXPECT_FALSE(control->Press());
      c.unblock(*control);
      // The only accepted press of each round. Three rounds give the stepper 3 steps and take the
      // toggle from off to on, off and on again.
      EXPECT_TRUE(control->Press());
    }
  }
  EXPECT_EQ(stepper.steps, 3);
  EXPECT_TRUE(toggle.isOn()) << "three flips";
  EXPECT_TRUE(field.IsUsable());
  EXPECT_FALSE(field.Press()) << "a field has nothing to press";
  ASSERT_NE(field.textEntry(), nullptr);
  EXPECT_EQ(stepper.textEntry(), nullptr);
}

}  // namespace
}  // namespace tf
