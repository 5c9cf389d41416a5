#pragma once
#include <string>

#include "platform/scene/Component.h"
#include "platform/base/Ref.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIEvent.h"

namespace tf {

// A one-line text entry. The placeholder is a label of its own (usually a child) shown
// while the field is empty; the game may recolour it, for instance to mark a bad entry.
class InputField : public Component {
 public:
  UIEvent<const std::string&> onValueChanged;
  bool interactable = true;
  int characterLimit = 0;  // 0: no limit; counted in UTF-8 code points
  Ref<Text> placeholder;
  // How the typed text is drawn: left-aligned in the field's rect, inset by `padding`.
  Color textColor{0.1f, 0.1f, 0.1f, 1.0f};
  int fontSize = 32;
  float padding = 20.0f;

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  bool CanEdit() const { return interactable && isActiveAndEnabled(); }

 private:
  std::string text_;
};

}  // namespace tf
