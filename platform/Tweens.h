#pragma once
#include <functional>
#include <vector>

#include "platform/Ref.h"

namespace tf {

class GameObject;

// Animations advanced at step 7 of every frame after the one that made them. Each belongs to
// an object and dies with it. The last step always delivers the end value exactly.
class Tweens {
 public:
  struct ValueOptions {
    float from = 0.0f;
    float to = 1.0f;
    float duration = 1.0f;  // seconds of game time; 0 or less delivers `to` at the first step
    std::function<void(float)> onUpdate;
  };

  // A number animated from `from` to `to` in a straight line, handed to onUpdate each step.
  static void Value(GameObject& owner, ValueOptions options);

  void Add(GameObject& owner, double now, unsigned long long frame, float duration, std::function<void(float)> step);
  void Advance(double now, unsigned long long frame);  // step 7
  size_t activeCount() const { return tweens_.size(); }

 private:
  struct Tween {
    Ref<GameObject> owner;
    double start;
    unsigned long long frame;
    float duration;
    std::function<void(float)> step;  // gets the linear progress 0..1; 1 exactly at the end
  };
  std::vector<Tween> tweens_;
};

}  // namespace tf
