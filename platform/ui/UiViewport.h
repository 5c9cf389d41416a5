#pragma once
#include <algorithm>

#include "platform/base/Math.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"

namespace tf {

// How the reference screen maps onto a real one of width × height pixels: scaled by the
// same factor on both axes to the largest size that fits, centred, bars on the long side.
struct UiViewport {
  float scale = 1.0f;
  float offsetX = 0.0f;  // screen pixels from the left edge to the reference screen
  float offsetY = 0.0f;

  static UiViewport Fit(float width, float height) {
    UiViewport viewport;
    viewport.scale = std::min(width / Canvas::kReferenceWidth, height / Canvas::kReferenceHeight);
    viewport.offsetX = (width - Canvas::kReferenceWidth * viewport.scale) * 0.5f;
    viewport.offsetY = (height - Canvas::kReferenceHeight * viewport.scale) * 0.5f;
    return viewport;
  }

  // A screen pixel position (the pixel's centre is x + 0.5) in reference pixels. Points in the
  // bars map outside 0..1080 × 0..1920 and so hit nothing.
  Vector2 ToReference(float screenX, float screenY) const {
    return {(screenX - offsetX) / scale, (screenY - offsetY) / scale};
  }
  UiRect ToScreen(const UiRect& r) const {
    return {offsetX + r.x * scale, offsetY + r.y * scale, r.width * scale, r.height * scale};
  }
};

}  // namespace tf
