#pragma once
#include "platform/base/Ref.h"
#include "platform/scene/Component.h"
#include "platform/ui/Scrollbar.h"

namespace tf {

// The loading screen of the "Loading" scene: clears the programme's first two switches, fills
// its bar a little every frame and loads "Game" 2.5 seconds after it starts.
class Shpelk : public Component {
 public:
  Ref<Scrollbar> Scrollbars;  // the loading bar

  static constexpr float kSecondsToGame = 2.5f;
  static constexpr float kFillPerFrame = 0.005f;  // per frame, not per second

  void Start() override;
  void Update() override;
  void Sjki();
};

}  // namespace tf
