#pragma once
#include <string>

#include "platform/scene/Component.h"

namespace tf {

// The developer's capture: G saves the frame at a phone's resolution as
// "ScreenShot-<w>X<h>-<n>.png" in the captures folder beside the store, n counting up in the store's "number".
class takeScreenShot : public Component {
 public:
  std::string resolution;

  static constexpr int kWidth = 640;
  static constexpr int kHeight = 1136;

  void Update() override;
};

}  // namespace tf
