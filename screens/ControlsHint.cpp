/*
 * Sets the label's text to the keyboard wording for keys, and to the touch wording for any other
 * input.
 */
#include "screens/ControlsHint.h"

#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace tf {

void ControlsHint::Show() {
  if (Text* label = gameObject().GetComponent<Text>()) label->text = Input::Kind() == InputKind::Keyboard ? keyboard : touch;
}

}  // namespace tf
