#pragma once
#include "platform/base/Math.h"

namespace tf {

// What the panels share of their layout, in reference pixels of the portrait 1080×1920 screen.
struct Layout {
  // The in-game HUD: the gap to the side edges, the top row's distance from the top, and the
  // bottom row's from the bottom, which keeps it clear of the ad banner strip.
  static constexpr float kMargin = 40.0f;
  static constexpr float kTopRow = 48.0f;
  static constexpr float kBottomRow = 200.0f;
  // The coin row under the gem bar (balance in the middle, a button either side) and the row
  // under it, where the social task's entry sits.
  static constexpr float kCoinRowTop = kTopRow + 256.0f;
  static constexpr float kTaskRowTop = kTopRow + 366.0f;
  static constexpr Vector2 kCoinRowButton{220.0f, 90.0f};

  // A menu or sheet panel: its texts, its full-width rows of controls, its heading, and the
  // button that closes it.
  static constexpr float kTextWidth = 900.0f;
  static constexpr float kRowWidth = 760.0f;
  static constexpr float kHeadingHeight = 160.0f;
  static constexpr Vector2 kCloseButton{500.0f, 140.0f};
};

}  // namespace tf
