/*
 * Carries calls on game objects over to the world that holds them. Creation, look-ups and timed
 * destruction go to the current engine's world, while changes to one object go to its own
 * `world_`. A new active flag, parent or component is stored first and only then reported to the
 * world.
 */
#include "platform/scene/GameObject.h"

#include "platform/Engine.h"
#include "platform/scene/World.h"
#include "platform/time/Clock.h"

namespace tf {

GameObject::GameObject(World& world, std::string objectName, unsigned long long sequence)
    : name(std::move(objectName)), world_(world), transform_(*this), sequence_(sequence) {}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name, GameObject* parent) {
  return Engine::Current().world().CreateObject(std::move(name), parent);
}

void GameObject::Destroy(GameObject* object, float delay) {
  if (!object || object->destroyed_) return;
  Engine& engine = Engine::Current();
  // The delay becomes a due time on the game clock: at time 12 a delay of 0.5 is passed on as
  // 12.5.
  engine.world().Destroy(*object, engine.clock().time() + delay, engine.clock().frameCount());
}

void GameObject::DestroyImmediate(GameObject* object) {
  if (object) object->world_.DestroyImmediate(*object);
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  GameObject* root = object;
  while (root->parent()) root = root->parent();
  // The flag goes on the topmost ancestor, so asking for a child marks the root of its tree, not
  // the child.
  root->survives_ = true;
}

GameObject* GameObject::Find(std::string_view name) { return Engine::Current().world().Find(name); }

GameObject* GameObject::FindWithTag(std::string_view tag) { return Engine::Current().world().FindWithTag(tag); }

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  return Engine::Current().world().FindGameObjectsWithTag(tag);
}

void GameObject::VisitActive(const std::function<bool(GameObject&)>& visit) {
  Engine::Current().world().VisitActive(visit);
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active || destroyed_) return;
  activeSelf_ = active;
  world_.OnActiveChanged(*this);
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  transform_.SetParent(parent ? &parent->transform_ : nullptr, worldPositionStays);
  // An object detached to no parent keeps the scene handle it had.
  if (parent) sceneHandle_ = parent->sceneHandle_;
  world_.OnActiveChanged(*this);
}

GameObject* GameObject::parent() const {
  Transform* p = transform_.parent();
  return p ? &p->gameObject() : nullptr;
}

void GameObject::AttachComponent(std::unique_ptr<Component> component, bool hasUpdate) {
  Component& ref = *component;
  // Set before the world hears of the component, whose `transform()` and `SetEnabled` go through
  // this pointer.
  ref.gameObject_ = this;
  components_.push_back(std::move(component));
  world_.OnComponentAdded(*this, ref, hasUpdate);
}

}  // namespace tf
