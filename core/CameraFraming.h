#pragma once
#include "platform/base/Ref.h"
#include "platform/scene/Component.h"

namespace tf {

class LevelCreator;

// Frames the built board for the camera on this object, a child of the board reader's camera
// object: the reader keeps placing that object from the board's size, and this view sits
// above and behind the board's centre, looking down at `pitch`, just far enough back that the
// whole board fits a portrait screen with a margin. Runs once the board is built.
class CameraFraming : public Component {
 public:
  Ref<LevelCreator> board;
  float pitch = 58.0f;      // degrees below the horizon
  float aspect = 9.0f / 16.0f;  // the narrowest screen it must fit (width / height)
  float margin = 1.0f;      // units of board kept clear on every side

  static constexpr int kExecutionOrder = -50;  // after the board is built, before play
  int ExecutionOrder() const override { return kExecutionOrder; }
  void Start() override;
};

}  // namespace tf
