/*
 * Merges the reports of one object's components, with the flags and the optionals' own emptiness
 * deciding which report stands.
 */
#include "platform/ui/UiDescription.h"

namespace tf {

void UiDescription::ShowLabel(const std::string& text, Color color) {
  if (hasLabel_ || hasField_) return;
  hasLabel_ = true;
  text_ = text;
  if (!hasImage_) color_ = color;
}

void UiDescription::ShowField(const std::string& text, std::optional<Color> placeholderColor) {
  if (hasField_) return;
  hasField_ = true;
  text_ = text;
  placeholderColor_ = placeholderColor;
  // A label reported earlier may have left its colour here.
  if (!hasImage_) color_.reset();
}

void UiDescription::ShowImage(Color color) {
  if (hasImage_) return;
  hasImage_ = true;
  color_ = color;
}

void UiDescription::ShowToggle(bool isOn) {
  // Tests whether a value is present, so a stored false is kept.
  if (!isOn_) isOn_ = isOn;
}

void UiDescription::ShowBar(float size) {
  if (!size_) size_ = size;
}

}  // namespace tf
