#pragma once
#include <string>

#include "platform/scene/Component.h"

namespace tf {

// Keeps the label on its object naming the controls the player has in hand, as the front-end
// in use reports them: `touch` on a touch screen, `keyboard` with keys. It follows a change at
// the next frame (a window's player who puts a finger on the screen reads about swipes).
class ControlsHint : public Component {
 public:
  std::string touch;
  std::string keyboard;

  void OnEnable() override { Show(); }
  void Update() override { Show(); }

 private:
  void Show();
};

}  // namespace tf
