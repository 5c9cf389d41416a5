#pragma once
#include <vector>

#include "platform/ui/Canvas.h"
#include "platform/ui/UiDrawCommand.h"

namespace tf {

// What the UI draws in one frame, back to front, in reference pixels of the 1080×1920
// reference screen. The window and the headless screen rasterize it (UiRasterizer); the
// terminal maps it onto its character cells.
struct UiDrawList {
  static constexpr float kWidth = Canvas::kReferenceWidth;
  static constexpr float kHeight = Canvas::kReferenceHeight;

  std::vector<UiDrawCommand> commands;
};

}  // namespace tf
