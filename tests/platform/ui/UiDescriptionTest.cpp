// What the headless snapshot shows of a UI object, whatever order its components were added in.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Describable.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiDescription.h"

namespace tf {
namespace {

// The three colours differ from one another, so an expected colour in the table tells which
// component supplied it.
constexpr Color kLabel{1, 0, 0, 1};
constexpr Color kImage{0, 1, 0, 1};
constexpr Color kPlaceholder{0, 0, 1, 1};

using Add = std::function<void(GameObject&)>;
const Add label = [](GameObject& o) {
  Text& text = o.AddComponent<Text>();
  text.text = "label";
  text.color = kLabel;
};
const Add image = [](GameObject& o) { o.AddComponent<Image>().color = kImage; };
// SetText gives the field its own text, so "typed" can be told from the "label" of a Text on the
// same object.
const Add field = [](GameObject& o) {
  InputField& input = o.AddComponent<InputField>();
  input.SetText("typed");
  // The placeholder Text sits on a child, so Describe on the parent does not meet it in its own
  // component list. Its colour can reach the description only through the field's pointer to it.
  Text& placeholder = GameObject::Create("Placeholder", &o).AddComponent<Text>();
  placeholder.color = kPlaceholder;
  input.placeholder = &placeholder;
};
// The value is set without raising the change event, since the case needs the state and not a
// notification.
const Add toggle = [](GameObject& o) { o.AddComponent<Toggle>().SetIsOnWithoutNotify(true); };
const Add bar = [](GameObject& o) { o.AddComponent<Scrollbar>().SetSize(0.5f); };
// Both its text and its colour differ from those of `label`, so a description that took either one
// from the second Text would fail the case.
const Add secondLabel = [](GameObject& o) {
  Text& text = o.AddComponent<Text>();
  text.text = "second";
  text.color = kImage;
};

// Gathers one description from an object by letting each component that implements Describable add
// its part, in the order the component list holds them. Components of other types fail the cast
// and are skipped. Children are not visited.
UiDescription Describe(const GameObject& object) {
  UiDescription description;
  for (const auto& component : object.components())
    if (const auto* describable = dynamic_cast<const Describable*>(component.get())) describable->Describe(description);
  return description;
}

TEST(UiDescriptionTest, TheSameComponentsDescribeTheSameInAnyOrder) {
  struct Case {
    // Serves twice: as the trace shown on a failure and as the name of the created object.
    const char* label;
    std::vector<Add> adds;
    // An empty optional is an expectation too: the description must leave that value unset, not
    // report a default.
    std::optional<std::string> text;
    std::optional<Color> placeholderColor;
    std::optional<Color> color;
    std::optional<bool> isOn;
    std::optional<float> size;
  };
  // Pairs such as {label, image} and {image, label} expect one result: the text "label" with the
  // image's colour. With a field present the text is "typed" and the label adds neither text nor
  // colour, whichever came first.
  const Case cases[] = {
      {"a label", {label}, "label", {}, kLabel, {}, {}},
      {"a label on an image", {label, image}, "label", {}, kImage, {}, {}},
      {"an image under a label", {image, label}, "label", {}, kImage, {}, {}},
      {"a field with an image", {image, field}, "typed", kPlaceholder, kImage, {}, {}},
      {"a label on a field means nothing", {label, field}, "typed", kPlaceholder, {}, {}, {}},
      {"nor after it", {field, label}, "typed", kPlaceholder, {}, {}, {}},
      {"the first of two labels", {label, secondLabel}, "label", {}, kLabel, {}, {}},
      {"a toggle", {toggle, image}, {}, {}, kImage, true, {}},
      {"a bar", {bar, image}, {}, {}, kImage, {}, 0.5f},
      {"nothing to show", {}, {}, {}, {}, {}, {}},
  };
  Engine engine;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Every case gets a fresh object. Those of earlier cases stay in the world but do not matter,
    // because Describe looks at a single object.
    GameObject& object = GameObject::Create(c.label);
    for (const Add& add : c.adds) add(object);
    const UiDescription d = Describe(object);
    EXPECT_EQ(d.text(), c.text);
    EXPECT_EQ(d.placeholderColor(), c.placeholderColor);
    EXPECT_EQ(d.color(), c.color);
    EXPECT_EQ(d.isOn(), c.isOn);
    EXPECT_EQ(d.size(), c.size);
  }
}

}  // namespace
}  // namespace tf
