#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/GameObject.h"

namespace tf {

// Owns every GameObject of the running engine and carries out the component lifecycle:
// the construction pass (Awake, OnEnable), Start, Update and the destroy queue.
class World {
 public:
  World();
  ~World();

  GameObject& CreateObject(std::string name, GameObject* parent);

  // While a construction scope is open (a scene builder or a template is running), new
  // objects wait: their components get Awake and OnEnable when the outermost scope closes,
  // object by object in creation order, once all fields are set.
  void BeginConstruction();
  void EndConstruction();

  // Objects built from now on belong to this scene (0: the active one).
  void SetBuildingScene(int handle) { buildingScene_ = handle; }
  void SetActiveScene(int handle) { activeScene_ = handle; }
  int activeScene() const { return activeScene_; }

  void Destroy(GameObject& object, double due, unsigned long long frame);
  void DestroyImmediate(GameObject& object);
  // Destroys, now, every root of the scene that does not survive loads.
  void DestroyScene(int handle);

  void StartPending();                                    // step 3
  void UpdateAll();                                       // step 5
  void FlushDestroys(double now, unsigned long long frame);  // step 10

  GameObject* Find(std::string_view name) const;
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
  template <class T>
  T* FindObjectOfType() const {
    for (const auto& object : objects_) {
      if (object->destroyed_ || !object->activeInHierarchy_) continue;
      if (auto* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
  }

  // Active objects in creation order, until `visit` returns true.
  void VisitActive(const std::function<bool(GameObject&)>& visit) const {
    for (const auto& object : objects_)
      if (!object->destroyed_ && object->activeInHierarchy_ && visit(*object)) return;
  }

  // Roots in creation order; the snapshot walks them depth first.
  std::vector<GameObject*> Roots() const;
  size_t objectCount() const { return objects_.size(); }

  // Hierarchy bookkeeping, called by GameObject.
  void OnActiveChanged(GameObject& object);
  void OnComponentAdded(GameObject& object, Component& component, bool hasUpdate);
  void OnComponentEnabledChanged(Component& component);

 private:
  void RunConstructionPass();
  void BringToLife(GameObject& object);
  void ApplyActiveState(GameObject& object, bool parentActive);
  void EnableComponent(Component& component);
  void DisableComponent(Component& component);
  void QueueStart(Component& component);
  void TearDown(GameObject& object);

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<GameObject*> pendingConstruction_;
  std::vector<Ref<Component>> pendingStart_;
  std::vector<Component*> updateList_;  // sorted by execution order, then creation
  struct DueDestroy {
    Ref<GameObject> object;
    double due;
    unsigned long long frame;
  };
  std::vector<DueDestroy> destroyQueue_;
  unsigned long long nextSequence_ = 1;
  int constructionDepth_ = 0;
  bool constructing_ = false;
  int buildingScene_ = 0;
  int activeScene_ = 0;
  bool updateListDirty_ = false;
  bool anyTornDown_ = false;  // objects wait at step 10 to be freed
};

}  // namespace tf
