#include "platform/ui/UiDrawListBuilder.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiInput.h"
#include "platform/ui/UiLayout.h"

namespace tf {
namespace {

template <class T>
T* Enabled(const GameObject& object) {
  T* component = object.GetComponent<T>();
  return component && component->enabled() ? component : nullptr;
}

constexpr Color kButtonColor{0.96f, 0.96f, 0.98f, 1.0f};
constexpr Color kFieldColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kTrackColor{0.0f, 0.0f, 0.0f, 0.35f};
constexpr Color kBoxBorder{0.3f, 0.3f, 0.36f, 1.0f};

Color Scaled(Color c, float factor) { return {c.r * factor, c.g * factor, c.b * factor, c.a}; }
Color Dimmed(Color c) {
  constexpr float grey = 0.62f;
  return {(c.r + grey) * 0.5f, (c.g + grey) * 0.5f, (c.b + grey) * 0.5f, c.a * 0.7f};
}

UiDrawCommand Rect(const UiRect& rect, Color color, float radius, bool focused) {
  UiDrawCommand command;
  command.rect = rect;
  command.color = color;
  command.cornerRadius = radius;
  command.focused = focused;
  return command;
}

UiDrawCommand TextCommand(const UiRect& rect, const Text& text, bool focused) {
  UiDrawCommand command;
  command.kind = UiDrawCommand::Kind::Text;
  command.rect = rect;
  command.color = text.color;
  command.text = text.text;
  command.fontSize = text.fontSize;
  command.alignment = text.alignment;
  command.bold = text.bold;
  command.focused = focused;
  return command;
}

class Painter {
 public:
  Painter(const UiInput* input, UiDrawList& out)
      : focused_(input ? input->focused() : nullptr),
        pressed_(input ? input->pressed() : nullptr),
        showFocus_(input && input->focusVisible()),
        out_(out.commands) {}

  void Paint(const std::vector<UiElement>& elements) {
    NotePlaceholders(elements);
    std::vector<bool> inFocus(elements.size(), false);
    for (size_t i = 0; i < elements.size(); ++i) {
      const UiElement& element = elements[i];
      const bool parentFocus = element.parent >= 0 && inFocus[static_cast<size_t>(element.parent)];
      inFocus[i] = parentFocus || IsFocused(*element.object);
      PaintElement(*element.object, element.rect, inFocus[i]);
    }
  }

 private:
  // A placeholder may be anywhere in the hierarchy, so the fields are found first.
  void NotePlaceholders(const std::vector<UiElement>& elements) {
    for (const UiElement& element : elements)
      if (const InputField* field = element.object->GetComponent<InputField>(); field && field->placeholder)
        placeholders_[field->placeholder.get()] = field;
  }

  bool IsFocused(const GameObject& object) const { return focused_ && &focused_->gameObject() == &object; }

  void PaintElement(const GameObject& object, const UiRect& rect, bool focused) {
    const Button* button = Enabled<Button>(object);
    const Toggle* toggle = Enabled<Toggle>(object);
    const InputField* field = Enabled<InputField>(object);
    const Component* control = button ? static_cast<const Component*>(button) : toggle ? static_cast<const Component*>(toggle) : field;
    const Image* image = Enabled<Image>(object);
    const float radius = image ? image->cornerRadius : control ? std::min(rect.height * 0.2f, 24.0f) : 0.0f;

    if (control && showFocus_ && focused_ == control)
      out_.push_back(Rect(rect.Inset(-kRing, -kRing), UiDrawListBuilder::kFocusColor, radius + kRing, true));
    if (image || control) {
      const Color base = image ? image->color : field ? kFieldColor : button ? kButtonColor : Color{0, 0, 0, 0};
      if (base.a > 0.0f) out_.push_back(Rect(rect, ControlLook(base, control, button, toggle, field), radius, focused));
    }
    if (const Scrollbar* bar = Enabled<Scrollbar>(object)) PaintScrollbar(*bar, image, rect, radius, focused);
    if (toggle) PaintToggle(*toggle, rect, focused);
    if (field) PaintField(*field, rect, focused);
    if (const Text* text = Enabled<Text>(object); text && ShowsText(*text)) out_.push_back(TextCommand(rect, *text, focused));
  }

  Color ControlLook(Color base, const Component* control, const Button* button, const Toggle* toggle, const InputField* field) const {
    if (!control) return base;
    const bool usable = button ? button->CanClick() : toggle ? toggle->CanClick() : field->CanEdit();
    if (!usable) return Dimmed(base);
    return pressed_ == control ? Scaled(base, 0.78f) : base;
  }

  void PaintScrollbar(const Scrollbar& bar, const Image* track, const UiRect& rect, float radius, bool focused) {
    if (!track) out_.push_back(Rect(rect, kTrackColor, rect.height * 0.5f, focused));
    if (bar.size() <= 0.0f) return;
    UiRect fill = rect;
    fill.width = rect.width * bar.size();
    const float fillRadius = track ? radius : rect.height * 0.5f;
    out_.push_back(Rect(fill, bar.fillColor, std::min(fillRadius, fill.width * 0.5f), focused));
  }

  // The box sits at the left end of the toggle's rect; its label is a child placed beside it.
  void PaintToggle(const Toggle& toggle, const UiRect& rect, bool focused) {
    const float side = std::min(rect.width, rect.height) * 0.7f;
    const UiRect box{rect.x + (rect.height - side) * 0.5f, rect.y + (rect.height - side) * 0.5f, side, side};
    const float border = std::max(3.0f, side * 0.08f);
    out_.push_back(Rect(box, kBoxBorder, side * 0.18f, focused));
    out_.push_back(Rect(box.Inset(border, border), {1, 1, 1, 1}, side * 0.12f, focused));
    if (toggle.isOn()) out_.push_back(Rect(box.Inset(side * 0.22f, side * 0.22f), toggle.checkColor, side * 0.08f, focused));
  }

  void PaintField(const InputField& field, const UiRect& rect, bool focused) {
    const bool caret = focused_ == &field;
    if (field.text().empty() && !caret) return;
    UiDrawCommand command;
    command.kind = UiDrawCommand::Kind::Text;
    command.rect = rect.Inset(field.padding, 0.0f);
    command.color = field.textColor;
    command.text = field.text();
    command.fontSize = field.fontSize;
    command.alignment = TextAnchor::MiddleLeft;
    command.singleLine = true;
    command.caret = caret;
    command.focused = focused;
    out_.push_back(std::move(command));
  }

  bool ShowsText(const Text& text) const {
    auto it = placeholders_.find(&text);
    if (it != placeholders_.end()) return it->second->text().empty();
    return !text.text.empty();
  }

  static constexpr float kRing = UiDrawListBuilder::kFocusRing;
  const Component* focused_;
  const Component* pressed_;
  bool showFocus_;
  std::vector<UiDrawCommand>& out_;
  std::unordered_map<const Text*, const InputField*> placeholders_;
};

}  // namespace

UiDrawList UiDrawListBuilder::Build(const World& world, const UiInput* input) {
  UiDrawList list;
  Painter(input, list).Paint(UiLayout::Collect(world));
  return list;
}

}  // namespace tf
