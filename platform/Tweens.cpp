/*
 * Runs timed animations: Value wraps a range and callback into a step function, Add stores it with
 * its start, and Advance feeds it progress until it ends.
 */
#include "platform/Tweens.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Scheduler.h"

namespace tf {

void Tweens::Value(GameObject& owner, ValueOptions options) {
  Engine& engine = Engine::Current();
  const float from = options.from;
  const float to = options.to;
  auto onUpdate = std::move(options.onUpdate);
  engine.tweens().Add(owner, engine.clock().time(), engine.clock().frameCount(), options.duration, [from, to, onUpdate](float t) {
    // Returning `to` itself avoids the rounding of from + (to - from).
    const float value = t >= 1.0f ? to : from + (to - from) * t;
    if (onUpdate) onUpdate(value);
  });
}

void Tweens::Add(GameObject& owner, double now, unsigned long long frame, float duration,
                 std::function<void(float)> step) {
  tweens_.push_back({Ref<GameObject>(&owner), now, frame, duration, std::move(step)});
}

void Tweens::Advance(double now, unsigned long long frame) {
  std::vector<Tween> current;
  // A step may add tweens while this loop runs; they land in the emptied tweens_ and leave the
  // iteration undisturbed.
  current.swap(tweens_);
  std::vector<Tween> keep;
  for (Tween& tween : current) {
    // A dead owner's tween is dropped without a last step.
    if (!tween.owner) continue;
    if (tween.frame >= frame) {  // made during this frame: its first step is the next frame's
      keep.push_back(std::move(tween));
      continue;
    }
    const double elapsed = now - tween.start;
    // Testing the duration first also keeps zero out of the division below.
    const bool finished = tween.duration <= 0.0f || elapsed + Scheduler::kTimeSlack >= tween.duration;
    tween.step(finished ? 1.0f : static_cast<float>(elapsed / tween.duration));
    if (!finished) keep.push_back(std::move(tween));
  }
  for (Tween& tween : tweens_) keep.push_back(std::move(tween));  // made by a step just now
  tweens_.swap(keep);
}

}  // namespace tf
