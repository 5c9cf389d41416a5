#include "platform/time/Tweens.h"

#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scheduler.h"
#include "platform/time/Clock.h"

namespace tf {

void Tweens::Start(GameObject& owner, float duration, Step step) {
  Engine& engine = Engine::Current();
  engine.tweens().Add(owner, engine.clock().time(), engine.clock().frameCount(), duration, std::move(step));
}

void Tweens::Value(GameObject& owner, ValueOptions options) {
  const float from = options.from;
  const float to = options.to;
  auto onUpdate = std::move(options.onUpdate);
  Start(owner, options.duration, [from, to, onUpdate](GameObject&, float t) {
    const float value = t >= 1.0f ? to : from + (to - from) * t;
    if (onUpdate) onUpdate(value);
  });
}

void Tweens::Move(GameObject& object, Vector3 target, float duration, Ease ease) {
  const Vector3 from = object.transform().position();
  Start(object, duration, [from, target, ease](GameObject& owner, float t) {
    // from + (target - from) * 1 can miss target by a rounding; the end is set as given.
    const Vector3 position = t >= 1.0f ? target : from + (target - from) * Evaluate(ease, t);
    owner.transform().SetPosition(position);
  });
}

void Tweens::MoveY(GameObject& object, float y, float duration) {
  const float from = object.transform().position().y;
  Start(object, duration, [from, y](GameObject& owner, float t) {
    Vector3 position = owner.transform().position();
    position.y = t >= 1.0f ? y : from + (y - from) * t;
    owner.transform().SetPosition(position);
  });
}

void Tweens::Add(GameObject& owner, double now, unsigned long long frame, float duration, Step step) {
  tweens_.push_back({Ref<GameObject>(&owner), now, frame, duration, std::move(step)});
}

void Tweens::Advance(double now, unsigned long long frame) {
  std::vector<Tween> current;
  current.swap(tweens_);
  std::vector<Tween> keep;
  for (Tween& tween : current) {
    // Checked before every step: an earlier step of this pass may have destroyed the owner.
    GameObject* owner = tween.owner.get();
    if (!owner) continue;
    if (tween.frame >= frame) {  // made during this frame: its first step is the next frame's
      keep.push_back(std::move(tween));
      continue;
    }
    const double elapsed = now - tween.start;
    const bool finished = tween.duration <= 0.0f || elapsed + Scheduler::kTimeSlack >= tween.duration;
    tween.step(*owner, finished ? 1.0f : static_cast<float>(elapsed / tween.duration));
    if (!finished) keep.push_back(std::move(tween));
  }
  for (Tween& tween : tweens_) keep.push_back(std::move(tween));  // made by a step just now
  tweens_.swap(keep);
}

}  // namespace tf
