#pragma once

namespace tf {

// An axis-aligned rectangle in reference pixels of the canvas: x to the right, y downwards,
// (0, 0) at the top-left corner of the 1080×1920 reference screen.
struct UiRect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  bool operator==(const UiRect&) const = default;

  float right() const { return x + width; }
  float bottom() const { return y + height; }
  // Half-open on the right and bottom edges, so two rects that share an edge never both hit.
  bool Contains(float px, float py) const { return px >= x && px < right() && py >= y && py < bottom(); }
  UiRect Inset(float dx, float dy) const { return {x + dx, y + dy, width - 2.0f * dx, height - 2.0f * dy}; }
};

}  // namespace tf
