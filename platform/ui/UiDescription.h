#pragma once
#include <optional>
#include <string>

#include "platform/base/Color.h"

namespace tf {

// What the headless snapshot shows of one UI object, filled by its Describable components in
// whatever order they were added. A field's own text stands for the object over a label on it
// (whose colour then means nothing), an image's colour over a label's, and of two components
// of one kind the first counts, so the snapshot never depends on the order of AddComponent.
class UiDescription {
 public:
  void ShowLabel(const std::string& text, Color color);
  void ShowField(const std::string& text, std::optional<Color> placeholderColor);
  void ShowImage(Color color);
  void ShowToggle(bool isOn);
  void ShowBar(float size);

  const std::optional<std::string>& text() const { return text_; }
  const std::optional<Color>& placeholderColor() const { return placeholderColor_; }
  const std::optional<Color>& color() const { return color_; }
  const std::optional<bool>& isOn() const { return isOn_; }
  const std::optional<float>& size() const { return size_; }

 private:
  std::optional<std::string> text_;
  std::optional<Color> placeholderColor_;
  std::optional<Color> color_;
  std::optional<bool> isOn_;
  std::optional<float> size_;
  bool hasLabel_ = false;
  bool hasField_ = false;
  bool hasImage_ = false;
};

}  // namespace tf
