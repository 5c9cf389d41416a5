#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/base/Object.h"
#include "platform/base/Ref.h"
#include "platform/scene/Routine.h"

namespace tf {

class BoxCollider;
class GameObject;
class Transform;
class World;

// Base of every behaviour. The engine calls the hooks below at fixed moments of the frame
// (see Engine::RunFrame); each hook documents what holds when it runs.
class Component : public Object {
 public:
  ~Component() override;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;

  bool enabled() const { return enabled_; }
  // Disabling calls OnDisable (if the component was enabled on an active object); enabling
  // calls OnEnable and, if it never started, queues Start for the next step 3.
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  // Lower runs first, in Start and in Update; ties go by creation order.
  virtual int ExecutionOrder() const { return 0; }

  // Starts a routine on this component: it runs synchronously up to its first wait. The
  // component owns its frame and frees it with itself, so a routine never outlives its owner.
  void StartCoroutine(Routine routine);
  void StopAllCoroutines();

  // Calls method on this component `seconds` later (step 6); dropped if the component dies.
  template <class T>
  void Invoke(std::string name, void (T::*method)(), float seconds) {
    T* self = static_cast<T*>(this);
    ScheduleInvoke(std::move(name), [self, method] { (self->*method)(); }, seconds);
  }

  // Lifecycle hooks. They are public so that the engine can tell, at compile time, which
  // types override Update; game code never calls them itself.
  // Called once, when the component first comes to life on an active object: for scene and
  // template objects after the whole hierarchy was built and its fields set, so other
  // components of the scene exist but may not have run Awake yet.
  virtual void Awake() {}
  // Called after Awake and each time the component or its object becomes enabled again.
  virtual void OnEnable() {}
  // Called once, at step 3 of the first frame in which the component is enabled, before its
  // first Update; every Awake of the scene has run by then.
  virtual void Start() {}
  // Called every frame at step 5 while the component is enabled and its object active.
  virtual void Update() {}
  // Called when the component or its object stops being enabled, and before OnDestroy.
  virtual void OnDisable() {}
  // Called when the component is destroyed (with its object or scene), if Awake ran.
  virtual void OnDestroy() {}
  // Trigger contacts delivered at step 4; `other` is the volume of the other object.
  virtual void OnTriggerEnter(BoxCollider& other) { (void)other; }
  virtual void OnTriggerExit(BoxCollider& other) { (void)other; }

 protected:
  Component() = default;

 private:
  friend class GameObject;
  friend class World;
  friend class Physics;
  friend class Scheduler;
  void ScheduleInvoke(std::string name, std::function<void()> call, float seconds);
  void ReleaseFinishedRoutines();

  GameObject* gameObject_ = nullptr;
  unsigned long long sequence_ = 0;  // creation order across the whole world
  bool enabled_ = true;
  bool awoken_ = false;
  bool enabledState_ = false;  // OnEnable ran and OnDisable has not
  bool started_ = false;
  bool startQueued_ = false;
  bool hasUpdate_ = false;
  bool destroyed_ = false;
  std::vector<Routine> routines_;
  std::vector<Routine> stoppedRoutines_;  // cut off by StopAllCoroutines, freed with us
  unsigned routineGeneration_ = 0;
};

}  // namespace tf
