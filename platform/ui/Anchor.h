#pragma once
#include "platform/base/Math.h"
#include "platform/ui/RectTransform.h"

namespace tf {

// Placements for RectTransform::Set, in reference pixels, y downwards. A point of the parent is
// given as fractions of its size (kTopLeft is (0, 0), kBottomRight (1, 1)).
class Anchor {
 public:
  using Placement = RectTransform::Placement;

  static constexpr Vector2 kTopLeft{0.0f, 0.0f};
  static constexpr Vector2 kTop{0.5f, 0.0f};
  static constexpr Vector2 kTopRight{1.0f, 0.0f};
  static constexpr Vector2 kLeft{0.0f, 0.5f};
  static constexpr Vector2 kCentre{0.5f, 0.5f};
  static constexpr Vector2 kRight{1.0f, 0.5f};
  static constexpr Vector2 kBottomLeft{0.0f, 1.0f};
  static constexpr Vector2 kBottom{0.5f, 1.0f};
  static constexpr Vector2 kBottomRight{1.0f, 1.0f};

  // The rect's own point `edge` on the same point of the parent, moved by `offset`: pinned to an
  // edge or corner, so kTopRight with offset (-40, 48) keeps it 40 from the right, 48 from the top.
  static Placement Pin(Vector2 edge, Vector2 size, Vector2 offset = {0.0f, 0.0f}) {
    return {.anchorMin = edge, .anchorMax = edge, .pivot = edge, .anchoredPosition = offset, .sizeDelta = size};
  }
  // The rect's centre at the point `anchor` of the parent, moved by `offset`.
  static Placement At(Vector2 anchor, Vector2 size, Vector2 offset = {0.0f, 0.0f}) {
    return {.anchorMin = anchor, .anchorMax = anchor, .pivot = kCentre, .anchoredPosition = offset, .sizeDelta = size};
  }
  static Placement Centre(Vector2 size, Vector2 offset = {0.0f, 0.0f}) { return At(kCentre, size, offset); }
  // Stretched over the whole parent, `inset` in from every edge.
  static Placement Fill(float inset = 0.0f) { return Fill({inset, inset}, {inset, inset}); }
  // Stretched, in from the left and top edges by `topLeft` and from the right and bottom by `bottomRight`.
  static Placement Fill(Vector2 topLeft, Vector2 bottomRight) {
    return {.anchorMin = kTopLeft, .anchorMax = kBottomRight, .pivot = kCentre,
            .anchoredPosition = (topLeft - bottomRight) * 0.5f, .sizeDelta = -(topLeft + bottomRight)};
  }
};

}  // namespace tf
