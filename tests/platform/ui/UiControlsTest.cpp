/*
 * Exercises the controls' own state and notifications directly, without pointer input, layout or
 * drawing. Each test makes controls on fresh root objects, attaches listeners that count or
 * record, then changes the control and compares what was heard. A recurring rule is that a
 * listener runs for an accepted click or a real change of value, and stays silent when a control
 * is blocked or a setter brings nothing new. Few frames are run, because setters and clicks take
 * effect at once.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace tf {
namespace {

// A component with a member function to bind, so that a listener can be tied to an object that may
// be destroyed.
class Counter : public Component {
 public:
  int clicks = 0;
  void OnClick() { ++clicks; }
};

class UiControlsTest : public ::testing::Test {
 protected:
  template <class T>
  T& Make(const char* name) {
    return GameObject::Create(name).AddComponent<T>();
  }
  Engine engine;
};

TEST_F(UiControlsTest, ButtonClicksReachListenersOnlyWhenInteractableAndActive) {
  Button& button = Make<Button>("button");
  int clicks = 0;
  button.onClick.AddListener([&] { ++clicks; });
  EXPECT_TRUE(button.Click());
  EXPECT_EQ(clicks, 1);

  struct Case {
    const char* label;
    void (*block)(Button&);
    void (*unblock)(Button&);
  };
  const Case cases[] = {
      {"not interactable", [](Button& b) { b.interactable = false; }, [](Button& b) { b.interactable = true; }},
      {"inactive", [](Button& b) { b.gameObject().SetActive(false); }, [](Button& b) { b.gameObject().SetActive(true); }},
      {"disabled", [](Button& b) { b.SetEnabled(false); }, [](Button& b) { b.SetEnabled(true); }},
  };
  // Every round checks a refused click and then an accepted one after the undo, so a block that
  // outlived its undo would fail here.
  for (const Case& c : cases) {
    c.block(button);
    EXPECT_FALSE(button.CanClick()) << c.label;
    const int before = clicks;
    EXPECT_FALSE(button.Click()) << c.label;
    EXPECT_EQ(clicks, before) << c.label;
    c.unblock(button);
    EXPECT_TRUE(button.Click()) << c.label;
    EXPECT_EQ(clicks, before + 1) << c.label;
  }
  // One click before the loop and one accepted in each of the three rounds.
  EXPECT_EQ(clicks, 4);

  GameObject::DestroyImmediate(&button.gameObject());
  // No frame runs between the destroy and this click, because running one is what frees a
  // destroyed object.
  EXPECT_FALSE(button.Click());
  EXPECT_EQ(clicks, 4);
}

TEST_F(UiControlsTest, ButtonListenersCanBeReplacedEvenFromAClick) {
  Button& button = Make<Button>("button");
  std::vector<std::string> calls;
  button.onClick.AddListener([&] { calls.push_back("first"); });
  button.onClick.AddListener([&] {
    calls.push_back("rewire");
    // Changes the list while it is being walked. The running click must still reach "third", which
    // has just been removed, and must not reach "new", which has just been added.
    button.onClick.RemoveAllListeners();
    button.onClick.AddListener([&] { calls.push_back("new"); });
  });
  button.onClick.AddListener([&] { calls.push_back("third"); });
  button.Click();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "rewire", "third"})) << "a click walks the listeners it began with";
  calls.clear();
  button.Click();
  EXPECT_EQ(calls, (std::vector<std::string>{"new"}));
  EXPECT_EQ(button.onClick.listenerCount(), 1u);
  button.onClick.RemoveAllListeners();
  // True with no listeners left: the result tells that the click was accepted, not that something
  // heard it.
  EXPECT_TRUE(button.Click());
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(UiControlsTest, ListenersBoundToADestroyedObjectAreSkipped) {
  Button& button = Make<Button>("button");
  Counter& kept = Make<Counter>("kept");
  Counter& gone = Make<Counter>("gone");
  // The doomed listener is added first, so the click has to get past it to reach the one that is
  // kept.
  button.onClick.AddListener(&gone, &Counter::OnClick);
  button.onClick.AddListener(&kept, &Counter::OnClick);
  GameObject::DestroyImmediate(&gone.gameObject());
  engine.RunFrame();  // frees gone
  button.Click();
  EXPECT_EQ(kept.clicks, 1);
}

TEST_F(UiControlsTest, ToggleRunsListenersOnlyWhenItsValueChanges) {
  Toggle& toggle = Make<Toggle>("toggle");
  std::vector<bool> seen;
  toggle.onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
  // A toggle starts off, so this changes nothing and is not reported; neither is the second of the
  // two calls with true.
  toggle.SetIsOn(false);
  toggle.SetIsOn(true);
  toggle.SetIsOn(true);
  EXPECT_EQ(seen, (std::vector<bool>{true}));

  toggle.SetIsOnWithoutNotify(false);
  EXPECT_FALSE(toggle.isOn());
  // Puts the toggle back on without a report, so the click below turns it off and adds the `false`
  // to the record.
  toggle.SetIsOnWithoutNotify(true);
  EXPECT_EQ(seen.size(), 1u);

  EXPECT_TRUE(toggle.Click());
  EXPECT_FALSE(toggle.isOn());
  // Blocks clicks only; the value stays as it was.
  toggle.interactable = false;
  EXPECT_FALSE(toggle.Click());
  EXPECT_FALSE(toggle.isOn());
  toggle.SetIsOn(true);  // code still may set it
  EXPECT_EQ(seen, (std::vector<bool>{true, false, true}));
}

TEST_F(UiControlsTest, ScrollbarSizeStaysWithinZeroAndOne) {
  Scrollbar& bar = Make<Scrollbar>("bar");
  const float inf = std::numeric_limits<float>::infinity();
  // Pairs of the size set and the size read back. NaN needs its own case because it compares false
  // with everything and can slip through a plain min and max clamp; it must read as 0.
  const std::pair<float, float> cases[] = {
      {0.25f, 0.25f}, {0.0f, 0.0f}, {1.0f, 1.0f}, {-0.5f, 0.0f}, {1.5f, 1.0f},
      {inf, 1.0f},    {-inf, 0.0f}, {std::nanf(""), 0.0f},
  };
  for (const auto& [set, expected] : cases) {
    // Starts each case from the middle, so an expected 0 or 1 can't be left over from the case
    // before.
    bar.SetSize(0.5f);
    bar.SetSize(set);
    EXPECT_EQ(bar.size(), expected) << set;
  }
}

TEST_F(UiControlsTest, InputFieldCutsToItsCharacterLimitInCodePoints) {
  struct Case {
    int limit;
    const char* input;
    const char* expected;
  };
  // The limit counts code points, not bytes: a limit of 2 keeps the 2-byte and the 3-byte
  // character, 5 bytes in all, and drops the 4-byte one whole. Zero and negative limits mean no
  // limit.
  const Case cases[] = {
      {0, "no limit at all", "no limit at all"},
      {3, "abcdef", "abc"},
      {3, "abc", "abc"},
      {3, "", ""},
      {2, "é€😀", "é€"},  // 2, 3 and 4 byte sequences stay whole
      {1, "😀x", "😀"},
      {-1, "negative", "negative"},
  };
  for (const Case& c : cases) {
    InputField& field = Make<InputField>("field");
    field.characterLimit = c.limit;
    field.SetText(c.input);
    EXPECT_EQ(field.text(), c.expected) << c.limit << " " << c.input;
  }
}

TEST_F(UiControlsTest, InputFieldReportsOnlyRealChanges) {
  InputField& field = Make<InputField>("field");
  field.characterLimit = 4;
  std::vector<std::string> seen;
  field.onValueChanged.AddListener([&](const std::string& text) { seen.push_back(text); });
  field.SetText("");
  field.SetText("code");
  // The comparison must come after the cut: "codeword" becomes "code", equals the current text and
  // is not reported.
  field.SetText("codeword");  // cut back to what it already holds
  field.SetText("cod");
  EXPECT_EQ(seen, (std::vector<std::string>{"code", "cod"}));
}

TEST_F(UiControlsTest, InputFieldPlaceholderCanBeRecolouredAndReadsNullOnceGone) {
  InputField& field = Make<InputField>("field");
  GameObject& label = GameObject::Create("Placeholder", &field.gameObject());
  // Assigned from a plain pointer, but the field must notice when the label is destroyed and then
  // read as null instead of dangling.
  field.placeholder = &label.AddComponent<Text>();
  const Color red{1.0f, 0.0f, 0.0f, 1.0f};
  field.placeholder->color = red;
  EXPECT_EQ(label.GetComponent<Text>()->color, red);
  GameObject::DestroyImmediate(&label);
  EXPECT_FALSE(field.placeholder);
}

TEST_F(UiControlsTest, ImageColourDefaultsToWhiteAndConvertsToRoundedClampedBytes) {
  Image& image = Make<Image>("image");
  EXPECT_EQ(image.color, (Color{1, 1, 1, 1}));
  image.color = {0.5f, 0.2f, -1.0f, 2.0f};
  // Each channel is clamped to 0 to 1, multiplied by 255 and rounded: 0.5 gives 127.5 and so 128,
  // 0.2 gives 51, -1 gives 0 and 2 gives 255.
  const std::array<std::uint8_t, 4> bytes = {128, 51, 0, 255};
  EXPECT_EQ(image.color.ToBytes(), bytes);
}

}  // namespace
}  // namespace tf
