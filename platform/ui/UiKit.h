#pragma once
#include <optional>
#include <string>

#include "platform/base/Color.h"
#include "platform/ui/Anchor.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/UiStyle.h"

namespace tf {

class Button;
class GameObject;
class InputField;
class Scrollbar;
class Text;
class Toggle;

// The widgets every panel is built of, all in one look (UiStyle). Each Make* creates an object
// named `name` under `parent`, placed by its options (see Anchor), and returns its main part.
// A button's or toggle's caption is a child label named "Label", a card's heading a child named
// "Title", a field's hint a child named "Placeholder". Controls, bars and labels with a backdrop
// have a fixed size: their corners are rounded from the placement's height.
class UiKit {
 public:
  struct PanelOptions {
    RectTransform::Placement place = Anchor::Fill();
    std::optional<Color> color{};  // none: a bare group that only its children draw
    float cornerRadius = 0.0f;
  };
  struct LabelOptions {
    std::string text{};
    RectTransform::Placement place = Anchor::Fill();
    int fontSize = 0;            // 0: the style's labelSize
    std::optional<Color> color{};  // none: the style's text colour
    bool bold = false;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    std::optional<Color> backdrop{};  // a pill behind the text
  };
  struct ButtonOptions {
    std::string caption{};
    RectTransform::Placement place{};
    std::optional<Color> face{};  // none: the style's face
    int fontSize = 0;           // 0: the style's captionSize
  };
  // The caption sits beside the box, which takes the left end of the toggle.
  struct ToggleOptions {
    std::string caption{};
    RectTransform::Placement place{};
  };
  struct InputFieldOptions {
    std::string placeholder{};
    RectTransform::Placement place{};
    int characterLimit = 0;       // 0: no limit
    std::optional<Color> face{};  // none: the style's field (a field on a card wants another)
  };
  struct CardOptions {
    std::string title{};  // empty: no title
    RectTransform::Placement place{};
    std::optional<Color> face{};  // none: the style's card
  };
  struct BarOptions {
    RectTransform::Placement place{};
  };

  explicit UiKit(const UiStyle& style) : style_(style) {}
  const UiStyle& style() const { return style_; }

  GameObject& MakePanel(GameObject& parent, std::string name, const PanelOptions& options) const;
  Text& MakeLabel(GameObject& parent, std::string name, const LabelOptions& options) const;
  Button& MakeButton(GameObject& parent, std::string name, const ButtonOptions& options) const;
  Toggle& MakeToggle(GameObject& parent, std::string name, const ToggleOptions& options) const;
  InputField& MakeInputField(GameObject& parent, std::string name, const InputFieldOptions& options) const;
  // A panel with the card's face and rounded corners, its title across the top.
  GameObject& MakeCard(GameObject& parent, std::string name, const CardOptions& options) const;
  // A bar that fills from the left (Scrollbar) on a pill-shaped track.
  Scrollbar& MakeBar(GameObject& parent, std::string name, const BarOptions& options) const;

 private:
  Text& MakeCaption(GameObject& owner, std::string text, const RectTransform::Placement& place, int fontSize) const;

  UiStyle style_;
};

}  // namespace tf
