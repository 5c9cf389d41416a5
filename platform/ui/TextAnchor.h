#pragma once

namespace tf {

// Where a text sits inside its rect.
enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

}  // namespace tf
