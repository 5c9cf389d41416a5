#pragma once
#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace tf {

// Where a UI object sits inside its parent's rect, in reference pixels (y downwards).
//
// The anchors are fractions of the parent rect (0..1; (0, 0) its top-left corner). Equal
// anchors pin a point of the parent and `sizeDelta` is the object's size; apart, they
// stretch, and `sizeDelta` is what the object adds to the span between them (negative
// shrinks it). `pivot` is the point of the object itself (0..1 of its own size) that sits at
// the anchor point plus `anchoredPosition`. Objects without a RectTransform fill their parent.
class RectTransform : public Component {
 public:
  // Options for Set, so a scene can place a control in one statement.
  struct Placement {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0.0f, 0.0f};
    Vector2 sizeDelta{100.0f, 100.0f};
  };

  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition{0.0f, 0.0f};
  Vector2 sizeDelta{100.0f, 100.0f};

  void Set(const Placement& p) {
    anchorMin = p.anchorMin;
    anchorMax = p.anchorMax;
    pivot = p.pivot;
    anchoredPosition = p.anchoredPosition;
    sizeDelta = p.sizeDelta;
  }

  // The corners as offsets from the anchors: offsetMin from the anchorMin point to the
  // top-left corner, offsetMax from the anchorMax point to the bottom-right corner.
  Vector2 offsetMin() const { return anchoredPosition - sizeDelta * pivot; }
  Vector2 offsetMax() const { return anchoredPosition + sizeDelta * (Vector2(1.0f) - pivot); }
  // Keeps the pivot; moves and sizes the rect so its corners land on the given offsets.
  void SetOffsets(Vector2 min, Vector2 max) {
    sizeDelta = max - min;
    anchoredPosition = min + sizeDelta * pivot;
  }
  // Stretches over the whole parent, inset by `inset` reference pixels on every side.
  void Fill(float inset = 0.0f) {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    SetOffsets({inset, inset}, {-inset, -inset});
  }
};

}  // namespace tf
