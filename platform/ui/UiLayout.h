#pragma once
#include <vector>

#include "platform/ui/UiElement.h"
#include "platform/ui/UiRect.h"

namespace tf {

class RectTransform;
class World;

// The layout pass shared by drawing and hit testing.
class UiLayout {
 public:
  // The rect of an object placed by `placement` inside `parent`; null fills the parent.
  static UiRect Resolve(const RectTransform* placement, const UiRect& parent);

  // Every active object under the active root canvases, in drawing order: canvases by
  // sorting order, then each hierarchy depth first with children in order, so a later
  // element is drawn over an earlier one. A canvas root's rect is the reference screen.
  static std::vector<UiElement> Collect(const World& world);
};

}  // namespace tf
