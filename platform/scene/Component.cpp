#include "platform/scene/Component.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/World.h"

namespace tf {

Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  gameObject_->world_.OnComponentEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
  return !destroyed_ && enabled_ && gameObject_->activeInHierarchy() && enabledState_;
}

void Component::StartCoroutine(Routine routine) {
  if (!routine.valid() || destroyed_) return;
  routine.handle_.promise().owner = this;
  routine.handle_.promise().generation = routineGeneration_;
  Routine::Handle handle = routine.handle_;
  routines_.push_back(std::move(routine));
  handle.resume();
  if (IsAlive()) ReleaseFinishedRoutines();
}

void Component::StopAllCoroutines() {
  // A routine may call this on its own component, so frames are not freed here: they are
  // cut off from the scheduler now and released with the component.
  ++routineGeneration_;
  for (Routine& routine : routines_) stoppedRoutines_.push_back(std::move(routine));
  routines_.clear();
}

void Component::ReleaseFinishedRoutines() {
  std::erase_if(routines_, [](const Routine& r) { return r.done(); });
}

void Component::ScheduleInvoke(std::string name, std::function<void()> call, float seconds) {
  Engine::Current().scheduler().Invoke(*this, std::move(name), std::move(call), seconds);
}

}  // namespace tf
