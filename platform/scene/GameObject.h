#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/base/Object.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

namespace tf {

class World;

// A named thing in a scene: tag, layer, active flag, a transform and its components.
// Objects belong to the world of the running engine; create them with GameObject::Create (or
// a template's Instantiate) and remove them with Destroy, never with delete.
class GameObject final : public Object {
 public:
  // Creates an object in the scene being built, else in the active scene.
  static GameObject& Create(std::string name, GameObject* parent = nullptr);

  // Destroys at step 10 of this frame (or of the first frame `delay` seconds later), with
  // its children and components. Refs to it read as null from that moment on.
  static void Destroy(GameObject* object, float delay = 0.0f);
  // Destroys now: OnDisable and OnDestroy run before this returns; memory goes at step 10.
  static void DestroyImmediate(GameObject* object);
  static void DontDestroyOnLoad(GameObject* object);

  // Look-ups over the active objects of the loaded scene and of the survivors.
  static GameObject* Find(std::string_view name);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
  // The first component of type T on an active object, in creation order; null when none.
  template <class T>
  static T* FindObjectOfType();
  // Calls `visit` on every active object in creation order until it returns true.
  static void VisitActive(const std::function<bool(GameObject&)>& visit);

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  void SetParent(GameObject* parent, bool worldPositionStays = true);
  GameObject* parent() const;

  bool survivesLoads() const { return survives_; }
  int sceneHandle() const { return sceneHandle_; }

  template <class T, class... Args>
  T& AddComponent(Args&&... args);

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* typed = dynamic_cast<T*>(c.get()); typed && !c->destroyed_) return typed;
    return nullptr;
  }
  template <class T>
  T* GetComponentInChildren() const;

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  ~GameObject() override;

 private:
  friend class World;
  friend class Component;
  GameObject(World& world, std::string name, unsigned long long sequence);
  void AttachComponent(std::unique_ptr<Component> component, bool hasUpdate);

  World& world_;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  unsigned long long sequence_;
  int sceneHandle_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool constructed_ = false;  // its lifecycle pass has run (scene and template objects wait)
  bool survives_ = false;
  bool destroyed_ = false;
};

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a Component type");
  // Only types that override Update join the per-frame list.
  constexpr bool hasUpdate = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  T& ref = *component;
  AttachComponent(std::move(component), hasUpdate);
  return ref;
}

template <class T>
T* GameObject::FindObjectOfType() {
  T* found = nullptr;
  VisitActive([&found](GameObject& object) { return (found = object.GetComponent<T>()) != nullptr; });
  return found;
}

template <class T>
T* GameObject::GetComponentInChildren() const {
  if (auto* own = GetComponent<T>()) return own;
  for (Transform* child : transform_.children())
    if (auto* found = child->gameObject().GetComponentInChildren<T>()) return found;
  return nullptr;
}

}  // namespace tf
