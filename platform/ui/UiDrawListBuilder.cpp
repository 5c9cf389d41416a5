/*
 * Turns a world's laid-out UI elements into a back-to-front list of draw commands. Build hands the
 * elements from UiLayout to a Painter, which first maps placeholder labels to their text entries
 * and then paints the elements in order. UiInput supplies the focused and pressed controls; with a
 * null input nothing is drawn as either.
 */
#include "platform/ui/UiDrawListBuilder.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/ui/Control.h"
#include "platform/ui/Image.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextEntry.h"
#include "platform/ui/UiInput.h"
#include "platform/ui/UiLayout.h"

namespace tf {
namespace {

template <class T>
T* Enabled(const GameObject& object) {
  // A disabled component counts as absent, so a control whose Image is disabled falls back to its
  // plain face.
  T* component = object.GetComponent<T>();
  return component && component->enabled() ? component : nullptr;
}

constexpr Color kTrackColor{0.0f, 0.0f, 0.0f, 0.35f};

Color Scaled(Color c, float factor) { return {c.r * factor, c.g * factor, c.b * factor, c.a}; }
// Goes halfway to grey and keeps 70% of the alpha: opaque white becomes 0.81 in each channel at
// alpha 0.7.
Color Dimmed(Color c) {
  constexpr float grey = 0.62f;
  return {(c.r + grey) * 0.5f, (c.g + grey) * 0.5f, (c.b + grey) * 0.5f, c.a * 0.7f};
}

UiDrawCommand Rect(const UiRect& rect, Color color, float radius, bool focused) {
  return {.rect = rect, .color = color, .cornerRadius = radius, .focused = focused};
}

UiDrawCommand TextCommand(const UiRect& rect, const Text& text, bool focused) {
  return {.kind = UiDrawCommand::Kind::Text,
          .rect = rect,
          .color = text.color,
          .text = text.text,
          .fontSize = text.fontSize,
          .alignment = text.alignment,
          .bold = text.bold,
          .focused = focused};
}

class Painter {
 public:
  // shownFocus_ is computed from focused_, so focused_ must stay declared before it.
  Painter(const UiInput* input, UiDrawList& out)
      : focused_(input ? input->focused() : nullptr),
        pressed_(input ? input->pressed() : nullptr),
        shownFocus_(focused_ && input->focusVisible() && input->Reaches(*focused_) ? focused_ : nullptr),
        out_(out.commands) {}

  void Paint(const std::vector<UiElement>& elements) {
    NotePlaceholders(elements);
    std::vector<bool> inFocus(elements.size(), false);
    for (size_t i = 0; i < elements.size(); ++i) {
      const UiElement& element = elements[i];
      // The focus passes down from parent to child, which relies on a parent coming before its
      // children in `elements`.
      const bool parentFocus = element.parent >= 0 && inFocus[static_cast<size_t>(element.parent)];
      inFocus[i] = parentFocus || ShowsFocus(*element.object);
      PaintElement(*element.object, element.rect, inFocus[i]);
    }
  }

 private:
  // A placeholder may be anywhere in the hierarchy, so the controls that have one are found first.
  void NotePlaceholders(const std::vector<UiElement>& elements) {
    for (const UiElement& element : elements) {
      // Unlike PaintElement, this also takes in disabled controls, so their placeholders still
      // follow the entry's text.
      const Control* control = element.object->GetComponent<Control>();
      const TextEntry* entry = control ? control->textEntry() : nullptr;
      if (const Text* label = entry ? entry->placeholderLabel() : nullptr) placeholders_[label] = entry;
    }
  }

  bool ShowsFocus(const GameObject& object) const { return shownFocus_ && &shownFocus_->gameObject() == &object; }

  void PaintElement(const GameObject& object, const UiRect& rect, bool focused) {
    const Control* control = Enabled<Control>(object);
    const Image* image = Enabled<Image>(object);
    // Without an Image the radius is a fifth of the height, at most 24: a height of 60 gives 12, a
    // height of 200 gives 24.
    const float radius = image ? image->cornerRadius : control ? std::min(rect.height * 0.2f, 24.0f) : 0.0f;

    // Negative insets grow the rect. The gap's rect covers the middle of the larger ring rect,
    // leaving a band kRing wide, and the radii grow by the same amounts to keep the corners
    // parallel. Both go out before the face so that it lies on top.
    if (control && shownFocus_ == control) {
      constexpr float kGap = UiDrawListBuilder::kFocusGap;
      out_.push_back(Rect(rect.Inset(-kGap - kRing, -kGap - kRing), UiDrawListBuilder::kFocusColor, radius + kGap + kRing, true));
      out_.push_back(Rect(rect.Inset(-kGap, -kGap), UiDrawListBuilder::kFocusGapColor, radius + kGap, true));
    }
    const Color face = image ? image->color : control ? control->PlainFace() : Color{0, 0, 0, 0};
    if (face.a > 0.0f) out_.push_back(Rect(rect, ControlLook(face, control), radius, focused));
    if (const Scrollbar* bar = Enabled<Scrollbar>(object)) PaintScrollbar(*bar, image, rect, radius, focused);
    // hasFocus compares with focused_, not shownFocus_, so a field keeps its caret while the focus
    // ring is hidden.
    if (control) control->PaintContent({.rect = rect, .hasFocus = focused_ == control, .inFocus = focused}, out_);
    if (const Text* text = Enabled<Text>(object); text && ShowsText(*text)) out_.push_back(TextCommand(rect, *text, focused));
  }

  Color ControlLook(Color face, const Control* control) const {
    if (!control) return face;
    // Checked before the press, so an unusable control looks dimmed even if it is the pressed one.
    if (!control->IsUsable()) return Dimmed(face);
    return pressed_ == control ? Scaled(face, 0.78f) : face;
  }

  void PaintScrollbar(const Scrollbar& bar, const Image* track, const UiRect& rect, float radius, bool focused) {
    if (!track) out_.push_back(Rect(rect, kTrackColor, rect.height * 0.5f, focused));
    if (bar.size() <= 0.0f) return;
    UiRect fill = rect;
    fill.width = rect.width * bar.size();
    const float fillRadius = track ? radius : rect.height * 0.5f;
    // The radius is held to half the fill's width: a bar 200 wide at size 0.05 has a fill 10 wide,
    // so a radius of at most 5.
    out_.push_back(Rect(fill, bar.fillColor, std::min(fillRadius, fill.width * 0.5f), focused));
  }

  bool ShowsText(const Text& text) const {
    auto it = placeholders_.find(&text);
    // For a placeholder the entry's text decides, not the label's own.
    if (it != placeholders_.end()) return it->second->text().empty();
    return !text.text.empty();
  }

  static constexpr float kRing = UiDrawListBuilder::kFocusRing;
  const Control* focused_;
  const Control* pressed_;
  // The focus is drawn while the keyboard moved it, and not on a control behind a modal panel.
  const Control* shownFocus_;
  std::vector<UiDrawCommand>& out_;
  std::unordered_map<const Text*, const TextEntry*> placeholders_;
};

}  // namespace

UiDrawList UiDrawListBuilder::Build(const World& world, const UiInput* input) {
  UiDrawList list;
  Painter(input, list).Paint(UiLayout::Collect(world));
  return list;
}

}  // namespace tf
