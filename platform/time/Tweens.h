#pragma once
#include <functional>
#include <vector>

#include "platform/base/Math.h"
#include "platform/base/Ref.h"
#include "platform/time/Ease.h"

namespace tf {

class GameObject;

// Animations advanced at step 7 of every frame after the one that made them, on game time
// measured from the call. Each belongs to an object and dies with it (Destroy or
// DestroyImmediate): from then on it never steps again and never touches the object. The last
// step always delivers the end value exactly, even when its frame overshoots the duration.
// Animations on the same object do not cancel each other: each one writes every step, in the
// order they were made, so the last made wins where they overlap.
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

  // Moves the object's world position from where it is at this call to `target` over
  // `duration` seconds (0 or less: `target` at the first step) along `ease`. The start is
  // taken now, not at the first step, so another driver writing the position in between does
  // not bend the path; each step overwrites the whole position and the last sets `target`.
  static void Move(GameObject& object, Vector3 target, float duration, Ease ease);
  // Moves only the world height from its value at this call to `y`, linear ease. Each step
  // writes y alone, keeping whatever x and z the object has at that moment.
  static void MoveY(GameObject& object, float y, float duration);

  // A step gets the live owner and the linear progress 0..1, 1 exactly at the last step.
  using Step = std::function<void(GameObject& owner, float progress)>;
  void Add(GameObject& owner, double now, unsigned long long frame, float duration, Step step);
  void Advance(double now, unsigned long long frame);  // step 7
  size_t activeCount() const { return tweens_.size(); }

 private:
  struct Tween {
    Ref<GameObject> owner;
    double start;
    unsigned long long frame;
    float duration;
    Step step;
  };
  // Made at the current engine time and frame.
  static void Start(GameObject& owner, float duration, Step step);
  std::vector<Tween> tweens_;
};

}  // namespace tf
