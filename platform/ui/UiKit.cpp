/*
 * Builds widgets as small trees of game objects, taking from the style whatever the options leave
 * open. Placed creates the object under its parent and gives it a RectTransform, and Faced adds
 * the Image that serves as its face; the maker then adds the control or text component and, where
 * needed, a child label. The kit keeps no record of what it builds, only its own copy of the
 * style, so a caller goes on through the returned reference.
 */
#include "platform/ui/UiKit.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace tf {
namespace {

GameObject& Placed(GameObject& parent, std::string name, const RectTransform::Placement& place) {
  GameObject& object = GameObject::Create(std::move(name), &parent);
  object.AddComponent<RectTransform>().Set(place);
  return object;
}

void Paint(GameObject& object, Color color, float radius) {
  Image& image = object.AddComponent<Image>();
  image.color = color;
  image.cornerRadius = radius;
}

GameObject& Faced(GameObject& parent, std::string name, const RectTransform::Placement& place, Color face, float radius) {
  GameObject& object = Placed(parent, std::move(name), place);
  Paint(object, face, radius);
  return object;
}

// This is the widget's real height only while its top and bottom anchors coincide. With stretched
// anchors sizeDelta.y is the difference from the parent's height, and corner radii taken from it
// would not fit.
float Height(const RectTransform::Placement& place) { return place.sizeDelta.y; }

}  // namespace

Text& UiKit::MakeCaption(GameObject& owner, std::string text, const RectTransform::Placement& place, int fontSize) const {
  Text& caption = Placed(owner, "Label", place).AddComponent<Text>();
  caption.text = std::move(text);
  caption.fontSize = fontSize;
  caption.color = style_.caption;
  return caption;
}

GameObject& UiKit::MakePanel(GameObject& parent, std::string name, const PanelOptions& options) const {
  GameObject& panel = Placed(parent, std::move(name), options.place);
  // Without a colour no Image is added, so cornerRadius has no effect.
  if (options.color) Paint(panel, *options.color, options.cornerRadius);
  return panel;
}

Text& UiKit::MakeLabel(GameObject& parent, std::string name, const LabelOptions& options) const {
  GameObject& object = Placed(parent, std::move(name), options.place);
  Text& label = object.AddComponent<Text>();
  label.text = options.text;
  label.fontSize = options.fontSize > 0 ? options.fontSize : style_.labelSize;
  label.color = options.color.value_or(style_.text);
  label.bold = options.bold;
  label.alignment = options.alignment;
  // Half the height rounds the ends fully: a label 60 high gets corners of 30. The Image shares
  // the object with the Text yet lies beneath it, since an object's Image is drawn before its Text
  // whichever was added first.
  if (options.backdrop) Paint(object, *options.backdrop, Height(options.place) * 0.5f);
  return label;
}

Button& UiKit::MakeButton(GameObject& parent, std::string name, const ButtonOptions& options) const {
  // The style's rounding is a fraction of the height, so buttons of different heights keep the
  // same shape: at 0.25, one 80 high gets corners of 20.
  const float radius = Height(options.place) * style_.rounding;
  GameObject& object = Faced(parent, std::move(name), options.place, options.face.value_or(style_.face), radius);
  Button& button = object.AddComponent<Button>();
  const int fontSize = options.fontSize > 0 ? options.fontSize : style_.captionSize;
  // The caption covers the whole button but carries no control, so a click on it still reaches the
  // button.
  MakeCaption(object, options.caption, Anchor::Fill(), fontSize).bold = style_.boldCaptions;
  return button;
}

Toggle& UiKit::MakeToggle(GameObject& parent, std::string name, const ToggleOptions& options) const {
  // Serves both for the corners and as the width of the box's square: in a toggle 80 high the
  // caption starts 80 from the left edge.
  const float height = Height(options.place);
  GameObject& object = Faced(parent, std::move(name), options.place, style_.face, height * style_.rounding);
  Toggle& toggle = object.AddComponent<Toggle>();
  toggle.checkColor = style_.check;
  // The box is drawn inside the square at the toggle's left end, so the caption starts past it.
  MakeCaption(object, options.caption, Anchor::Fill({height, 0.0f}, {0.0f, 0.0f}), style_.toggleSize).alignment =
      TextAnchor::MiddleLeft;
  return toggle;
}

InputField& UiKit::MakeInputField(GameObject& parent, std::string name, const InputFieldOptions& options) const {
  const float radius = Height(options.place) * style_.rounding;
  GameObject& object = Faced(parent, std::move(name), options.place, options.face.value_or(style_.field), radius);
  InputField& field = object.AddComponent<InputField>();
  field.characterLimit = options.characterLimit;
  // The field draws its typed text and caret itself, so these settings go to it and not to a Text.
  // The hint below repeats the size and padding so that it stands where the typed text will.
  field.textColor = style_.fieldText;
  field.fontSize = style_.fieldSize;
  field.padding = style_.fieldPadding;
  // Where the typed text will stand: the field's rect, inset by its padding.
  const Vector2 inset{style_.fieldPadding, 0.0f};
  Text& hint = Placed(object, "Placeholder", Anchor::Fill(inset, inset)).AddComponent<Text>();
  hint.text = options.placeholder;
  hint.fontSize = style_.fieldSize;
  hint.color = style_.placeholder;
  hint.alignment = TextAnchor::MiddleLeft;
  // This link ties the hint to the field's text; without it the hint would be an ordinary label
  // and stay visible behind what is typed.
  field.placeholder = &hint;
  return field;
}

GameObject& UiKit::MakeCard(GameObject& parent, std::string name, const CardOptions& options) const {
  GameObject& card = Faced(parent, std::move(name), options.place, options.face.value_or(style_.card), style_.cardRadius);
  if (options.title.empty()) return card;
  // The anchors span the card and the negative sizeDelta takes one pad off each side: with a pad
  // of 20, a card 600 wide gets a title 560 wide, from 20 to 580.
  const float pad = style_.cardPadding;
  // Across the card's top, whatever its width.
  const RectTransform::Placement top{.anchorMin = Anchor::kTopLeft, .anchorMax = Anchor::kTopRight, .pivot = Anchor::kTop,
                                     .anchoredPosition = {0.0f, pad}, .sizeDelta = {-2.0f * pad, style_.cardTitleHeight}};
  MakeLabel(card, "Title", {.text = options.title, .place = top, .fontSize = style_.cardTitleSize, .color = style_.cardTitle,
                            .bold = true});
  return card;
}

Scrollbar& UiKit::MakeBar(GameObject& parent, std::string name, const BarOptions& options) const {
  // Half the height as radius gives the track round ends, 12 for a bar 24 high.
  GameObject& object = Faced(parent, std::move(name), options.place, style_.barTrack, Height(options.place) * 0.5f);
  Scrollbar& bar = object.AddComponent<Scrollbar>();
  bar.fillColor = style_.barFill;
  return bar;
}

}  // namespace tf
