// Pointer and keyboard input on real controls of a canvas: hit testing, clicks on release,
// keyboard focus and typing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Modal.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiInput.h"

namespace tf {
namespace {

// Tests place real controls on one canvas and drive them through `input` as a front-end would. The
// static HitTest needs just the world, while presses, focus and typing are state kept in the
// UiInput object.
class UiInputTest : public ::testing::Test {
 protected:
  UiInputTest() { canvas.AddComponent<Canvas>(); }

  // A control whose top-left corner is at (x, y) of the reference screen.
  template <class T>
  T& Make(const char* name, float x, float y, float width = 200, float height = 100, GameObject* parent = nullptr) {
    GameObject& object = GameObject::Create(name, parent ? parent : &canvas);
    // With anchors and pivot at (0, 0) the position is the control's top-left corner within its
    // parent. A parent without a RectTransform fills the canvas, so inside such panels x and y are
    // still screen coordinates.
    object.AddComponent<RectTransform>().Set(
        {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .pivot = {0, 0}, .anchoredPosition = {x, y}, .sizeDelta = {width, height}});
    return object.AddComponent<T>();
  }
  Button& CountedButton(const char* name, float x, float y, int& clicks) {
    Button& button = Make<Button>(name, x, y);
    // The listener holds a reference to the caller's counter, so the counter must live as long as
    // the button can be clicked.
    button.onClick.AddListener([&clicks] { ++clicks; });
    return button;
  }
  // Down and up at one point with no move between them: the shortest path that counts as a click.
  void Tap(Vector2 point) {
    input.PointerDown(point);
    input.PointerUp(point);
  }

  // Declaration order is initialisation order: the engine comes first, since the canvas object and
  // the input's world both depend on it.
  Engine engine;
  GameObject& canvas = GameObject::Create("Canvas");
  UiInput input{engine.world()};
};

TEST_F(UiInputTest, TheTopmostUsableControlUnderThePointerTakesTheHit) {
  Button& below = Make<Button>("below", 100, 100);
  Button& above = Make<Button>("above", 150, 120);  // later in the hierarchy: drawn over `below`
  // `below` covers x 100 to 300 and y 100 to 200, `above` x 150 to 350 and y 120 to 220. This
  // point is in both, so the drawing order has to decide.
  const Vector2 overlap{200, 150};
  EXPECT_EQ(UiInput::HitTest(engine.world(), overlap), &above);
  EXPECT_EQ(UiInput::HitTest(engine.world(), {110, 110}), &below);
  EXPECT_EQ(UiInput::HitTest(engine.world(), {50, 50}), nullptr);
  // Edges: the left and top edge belong to a rect, the right and bottom ones do not.
  EXPECT_EQ(UiInput::HitTest(engine.world(), {100, 100}), &below);
  // Just inside the right edge at 300, and above the y of 120 where `above` begins, so only
  // `below` can answer.
  EXPECT_EQ(UiInput::HitTest(engine.world(), {299.9f, 110}), &below);
  // On the bottom edge itself, 100 + 100 = 200, which is already outside. With half-open rects,
  // two controls that touch do not both claim the shared edge.
  EXPECT_EQ(UiInput::HitTest(engine.world(), {100, 200}), nullptr);

  struct Case {
    const char* label;
    void (*block)(Button&);
    void (*unblock)(Button&);
  };
  // Each case blocks the upper button in one way and then undoes it, so the cases do not build on
  // each other. A control that cannot be used does not swallow the hit: the one beneath gets it.
  const Case cases[] = {
      {"inactive", [](Button& b) { b.gameObject().SetActive(false); }, [](Button& b) { b.gameObject().SetActive(true); }},
      {"not interactable", [](Button& b) { b.interactable = false; }, [](Button& b) { b.interactable = true; }},
      {"disabled", [](Button& b) { b.SetEnabled(false); }, [](Button& b) { b.SetEnabled(true); }},
  };
  for (const Case& c : cases) {
    c.block(above);
    EXPECT_EQ(UiInput::HitTest(engine.world(), overlap), &below) << c.label << ": the pointer passes through";
    c.unblock(above);
  }
  // A control inside an inactive panel is not there at all.
  GameObject& panel = GameObject::Create("panel", &canvas);
  // Covers the whole screen and comes later in the hierarchy than both buttons, so it wins while
  // its panel is active. Only the panel is switched off afterwards, not the button.
  Button& inPanel = Make<Button>("inPanel", 0, 0, 1080, 1920, &panel);
  EXPECT_EQ(UiInput::HitTest(engine.world(), overlap), &inPanel);
  panel.SetActive(false);
  EXPECT_EQ(UiInput::HitTest(engine.world(), overlap), &above);
  // A later canvas is drawn on top, unless its sorting order puts it below.
  GameObject& overlay = GameObject::Create("overlay");
  // This canvas is created last and its button covers the whole screen. By creation order it would
  // take the hit, so the expected `above` can only come from the sorting order.
  overlay.AddComponent<Canvas>().sortingOrder = -1;
  Make<Button>("underneath", 0, 0, 1080, 1920, &overlay);
  EXPECT_EQ(UiInput::HitTest(engine.world(), overlap), &above);
}

TEST_F(UiInputTest, AButtonClicksOnlyWhenReleasedOnItselfAfterAPressOnIt) {
  int clicks = 0;
  Button& button = CountedButton("button", 100, 100, clicks);
  const Vector2 inside{150, 150}, outside{500, 500};
  struct Case {
    const char* label;
    std::vector<Vector2> moves;  // pointer path: down at the first point, up at the last
    int clicks;
  };
  // "release outside" sends no move before the release, so PointerUp has to judge by its own point
  // and not by the last known position. "drag out and back in" shows that leaving the button does
  // not cancel the press for good.
  const Case cases[] = {
      {"press and release inside", {inside, inside}, 1},
      {"release outside", {inside, outside}, 0},
      {"press outside, release inside", {outside, inside}, 0},
      {"drag out and back in", {inside, outside, inside}, 1},
  };
  for (const Case& c : cases) {
    clicks = 0;
    input.PointerDown(c.moves.front());
    // Sends just the points between the first and the last. A path of two points gives no move,
    // one of three gives a single move. Writing i + 1 < size avoids a subtraction on an unsigned
    // size.
    for (size_t i = 1; i + 1 < c.moves.size(); ++i) input.PointerMove(c.moves[i]);
    input.PointerUp(c.moves.back());
    EXPECT_EQ(clicks, c.clicks) << c.label;
  }

  // The pressed look lasts while the pointer stays on the button.
  input.PointerDown(inside);
  // pressed() follows the pointer: it is null while the pointer is away and names the button again
  // on return, all within one press.
  EXPECT_EQ(input.pressed(), &button);
  input.PointerMove(outside);
  EXPECT_EQ(input.pressed(), nullptr);
  input.PointerMove(inside);
  EXPECT_EQ(input.pressed(), &button);
  // A button that stops being usable during the press does not click.
  clicks = 0;
  // The press began while the button was usable, so usability must be checked again at the
  // release. It is restored afterwards, or the next press would not start at all.
  button.interactable = false;
  input.PointerUp(inside);
  EXPECT_EQ(clicks, 0);
  button.interactable = true;
  // Losing the window's focus cancels the press.
  input.PointerDown(inside);
  // The release still arrives afterwards, on the button, and must not be taken as the end of the
  // cancelled press.
  input.FocusLost();
  input.PointerUp(inside);
  EXPECT_EQ(clicks, 0);
  // Destroyed mid-press: dropped, not touched.
  input.PointerDown(inside);
  // From here on `button` refers to a destroyed object and is not used again. The input must
  // notice this by itself, since nothing tells it that the control has gone.
  GameObject::DestroyImmediate(&button.gameObject());
  EXPECT_EQ(input.pressed(), nullptr);
  input.PointerUp(inside);
  EXPECT_EQ(clicks, 0);
}

TEST_F(UiInputTest, ATapFlipsAToggleAndFocusesAField) {
  Toggle& toggle = Make<Toggle>("toggle", 0, 0);
  InputField& field = Make<InputField>("field", 0, 200);
  std::vector<bool> values;
  toggle.onValueChanged.AddListener([&](bool on) { values.push_back(on); });
  // Two taps flip the toggle on and then off, and the listener gets the new value each time: true,
  // false.
  Tap({10, 10});
  Tap({10, 10});
  EXPECT_EQ(values, (std::vector<bool>{true, false}));
  EXPECT_FALSE(input.typing());

  input.PointerDown({10, 210});
  EXPECT_EQ(input.focused(), &field) << "a field takes the focus as it is pressed";
  EXPECT_TRUE(input.typing());
  // Unlike a button's click, the focus of a field does not depend on the release, so letting go
  // far away changes nothing.
  input.PointerUp({500, 500});
  EXPECT_TRUE(input.typing()) << "and keeps it wherever the pointer is released";
  Tap({900, 1800});
  EXPECT_FALSE(input.typing()) << "a press on nothing takes the focus away";
}

// Seven controls are made and four are on the walk: the inactive one, the one not interactable and
// the one with tabStop off are passed over. The field is nested in a panel and is visited at the
// panel's place among its siblings.
TEST_F(UiInputTest, TabWalksTheUsableControlsInHierarchyOrderAndEnterActivates) {
  int clicks = 0;
  Button& first = CountedButton("first", 0, 0, clicks);
  Toggle& toggle = Make<Toggle>("toggle", 0, 100);
  Button& hidden = Make<Button>("hidden", 0, 200);
  hidden.gameObject().SetActive(false);
  Button& locked = Make<Button>("locked", 0, 300);
  locked.interactable = false;
  GameObject& panel = GameObject::Create("panel", &canvas);
  InputField& field = Make<InputField>("field", 0, 400, 200, 100, &panel);
  // A counter of its own, because `clicks` must be exactly 1 after the later Activate on `first`.
  int secretPresses = 0;
  Button& secret = CountedButton("secret", 0, 450, secretPresses);  // a tap target with no face
  secret.tabStop = false;
  Button& last = Make<Button>("last", 0, 500);

  // Starts from no focus, so the first step lands on the first control. The fifth entry repeats
  // `first` to show the walk wrapping after the last one.
  const std::vector<Component*> forward = {&first, &toggle, &field, &last, &first};
  for (Component* expected : forward) {
    input.MoveFocus(1);
    EXPECT_EQ(input.focused(), expected) << expected->gameObject().name;
  }
  EXPECT_TRUE(input.focusVisible());
  input.MoveFocus(-1);
  EXPECT_EQ(input.focused(), &last) << "Shift-Tab wraps backwards";
  EXPECT_TRUE(secret.Press()) << "off the Tab walk, yet it takes a press";
  EXPECT_EQ(secretPresses, 1);

  // A second input on the same world has its own focus. The one in `input` stays on `last`, which
  // is why the next step forward from there reaches `first`.
  UiInput fresh{engine.world()};
  fresh.MoveFocus(-1);
  EXPECT_EQ(fresh.focused(), &last) << "Shift-Tab from no focus starts at the end";

  input.MoveFocus(1);  // first
  input.Activate();
  EXPECT_EQ(clicks, 1);
  input.MoveFocus(1);  // toggle
  input.Activate();
  EXPECT_TRUE(toggle.isOn());
  // A focused control that goes away loses the focus; Tab then starts again from the top.
  toggle.gameObject().SetActive(false);
  EXPECT_EQ(input.focused(), nullptr);
  input.Activate();
  input.MoveFocus(1);
  EXPECT_EQ(input.focused(), &first);
  // A press hides the keyboard focus ring.
  input.PointerDown({10, 10});
  EXPECT_FALSE(input.focusVisible());
}

TEST_F(UiInputTest, TypingAndBackspaceEditTheFocusedFieldOnly) {
  InputField& field = Make<InputField>("field", 0, 0);
  InputField& other = Make<InputField>("other", 0, 200);
  std::vector<std::string> changes;
  // Records every change event in order, so the list checked below also proves that calls without
  // effect raise none.
  field.onValueChanged.AddListener([&](const std::string& text) { changes.push_back(text); });

  // Sent before anything has the focus. Both calls are dropped without an event: the recorded
  // changes begin with the first text typed after MoveFocus.
  input.Type("ignored");
  input.Backspace();
  EXPECT_EQ(field.text(), "") << "nothing has the focus yet";

  // The field is first in the hierarchy, so one step from no focus reaches it.
  input.MoveFocus(1);
  input.Type("Рі");
  input.Type("в");
  // One call with two control characters among the text. The rest arrives as a single change,
  // "Рівv5", not as one event per character.
  input.Type("v\n\t5");
  EXPECT_EQ(field.text(), "Рівv5") << "control characters are dropped";
  // Three steps remove "5", "v" and "в". The Cyrillic letter takes two bytes in UTF-8, so removing
  // one byte at a time would leave a broken character behind.
  input.Backspace();
  input.Backspace();
  input.Backspace();
  EXPECT_EQ(field.text(), "Рі") << "Backspace takes whole characters, Cyrillic ones too";
  // Three steps for two remaining letters. The last one meets an empty field and does nothing, so
  // the changes end with a single empty string.
  input.Backspace();
  input.Backspace();
  input.Backspace();
  EXPECT_EQ(field.text(), "");
  EXPECT_EQ(changes, (std::vector<std::string>{"Рі", "Рів", "Рівv5", "Рівv", "Рів", "Рі", "Р", ""}));
  EXPECT_EQ(other.text(), "");

  // Text over the limit is cut, not refused: of the six letters the first three are kept.
  field.characterLimit = 3;
  input.Type("abcdef");
  EXPECT_EQ(field.text(), "abc");
  // The field had the focus when it was switched off. It then takes no more text, and typing()
  // turns false without any press elsewhere.
  field.interactable = false;
  input.Type("x");
  EXPECT_EQ(field.text(), "abc");
  EXPECT_FALSE(input.typing());
}

}  // namespace
}  // namespace tf

namespace tf {
namespace {

// An ad or the share sheet over the screen: presses and Tab stay on its own controls.
TEST_F(UiInputTest, AModalPanelKeepsPointerAndKeysFromTheScreenBeneath) {
  int beneath = 0, own = 0;
  CountedButton("beneath", 100, 100, beneath);
  GameObject& sheet = GameObject::Create("Sheet", &canvas);
  sheet.AddComponent<Modal>();
  // The single control inside the modal panel. The sheet has no RectTransform and so fills the
  // canvas, which leaves the button at its given coordinates.
  Button& close = Make<Button>("close", 500, 500, 200, 100, &sheet);
  close.onClick.AddListener([&own] { ++own; });

  Tap({150, 150});
  // The first step takes the close button and the second wraps back onto it, as it is the sole
  // stop inside the panel. Activate is its first press and the tap at (550, 550) its second, hence
  // 2.
  input.MoveFocus(1);
  input.MoveFocus(1);
  input.Activate();
  Tap({550, 550});
  EXPECT_EQ(beneath, 0);
  EXPECT_EQ(own, 2);
  EXPECT_TRUE(input.modalShown()) << "the front-ends keep the keys from the game meanwhile";

  // Switching the panel off is enough to end the modal state. The same tap that was swallowed
  // before now reaches the button beneath.
  sheet.SetActive(false);
  Tap({150, 150});
  EXPECT_EQ(beneath, 1) << "once the panel is gone the screen takes presses again";
  EXPECT_FALSE(input.modalShown());
}

// Escape presses the close control of the topmost panel the player can reach, and only that.
TEST_F(UiInputTest, TheBackKeyPressesTheCloseControlOfTheTopmostPanelItCanReach) {
  // One counter for each control, so a press on the wrong one shows up by name: `screen` belongs
  // to a button that does not have closesPanel set.
  int screen = 0, lower = 0, upper = 0;
  CountedButton("play", 0, 0, screen);
  GameObject& first = GameObject::Create("First", &canvas);
  Button& closeFirst = Make<Button>("closeFirst", 100, 300, 200, 100, &first);
  closeFirst.onClick.AddListener([&lower] { ++lower; });
  closeFirst.closesPanel = true;
  GameObject& second = GameObject::Create("Second", &canvas);
  Button& closeSecond = Make<Button>("closeSecond", 100, 500, 200, 100, &second);
  closeSecond.onClick.AddListener([&upper] { ++upper; });
  closeSecond.closesPanel = true;

  // The result tells whether a control was pressed. `second` was created after `first` and is
  // drawn over it, so its close button is chosen.
  EXPECT_TRUE(input.PressClose());
  EXPECT_EQ(upper, 1) << "the panel drawn last";
  second.SetActive(false);
  // With the upper panel gone, this is the last candidate. Blocking it must give false, not fall
  // back to the ordinary "play" button.
  closeFirst.interactable = false;
  EXPECT_FALSE(input.PressClose()) << "a close control that cannot be used is not pressed";
  closeFirst.interactable = true;

  // The modal panel limits the search to its own controls and has none, so nothing is pressed even
  // though closeFirst is usable again.
  GameObject& ad = GameObject::Create("Ad", &canvas);
  ad.AddComponent<Modal>();
  EXPECT_FALSE(input.PressClose()) << "an ad without a close control keeps Back from the panel beneath";
  ad.SetActive(false);
  // The earlier refused calls left no trace: this is the first press closeFirst gets, so `lower`
  // is exactly 1.
  EXPECT_TRUE(input.PressClose());
  EXPECT_EQ(lower, 1);
  EXPECT_EQ(screen, 0) << "a control that closes nothing is never pressed";
}

}  // namespace
}  // namespace tf
