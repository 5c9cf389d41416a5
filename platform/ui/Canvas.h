#pragma once
#include "platform/scene/Component.h"

namespace tf {

// Marks a root object as the top of a UI hierarchy. Its rect is the reference screen,
// 1080×1920 portrait; the rasterizer scales it to fit the real screen, keeping the aspect
// (bars where the shapes differ). Canvases draw by sortingOrder (higher on top), ties in
// creation order; only a Canvas on a root object counts.
class Canvas : public Component {
 public:
  static constexpr float kReferenceWidth = 1080.0f;
  static constexpr float kReferenceHeight = 1920.0f;

  int sortingOrder = 0;
};

}  // namespace tf
