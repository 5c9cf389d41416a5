/*
 * Creates objects, wakes their components, starts and updates them, and tears them down in two
 * stages. New objects either count as constructed at once or wait in a list until the outermost
 * construction scope closes. Enabling a component queues its Start, and starting it puts it on the
 * update list if it has an Update. Teardown runs the hooks and unlinks the object immediately, but
 * the memory stays until FlushDestroys, so raw pointers held by a running walk remain valid.
 */
#include "platform/scene/World.h"

#include <algorithm>

#include "platform/scene/Scheduler.h"

namespace tf {

World::World() = default;
World::~World() {
  // Tear down in reverse creation order so children and late objects go first; OnDestroy
  // hooks may still look things up while the world empties.
  for (auto it = objects_.rbegin(); it != objects_.rend(); ++it)
    if (!(*it)->destroyed_ && !(*it)->parent()) TearDown(**it);
  // The list holds raw pointers into the objects, so it is emptied before they are freed.
  updateList_.clear();
  objects_.clear();
}

GameObject& World::CreateObject(std::string name, GameObject* parent) {
  auto object = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name), nextSequence_++));
  GameObject& ref = *object;
  // Handle 0 means that no scene is being built; a parent's handle, set below, overrides both.
  ref.sceneHandle_ = buildingScene_ ? buildingScene_ : activeScene_;
  objects_.push_back(std::move(object));
  if (parent) {
    // False keeps the local placement, so a new child starts at its parent's origin.
    ref.transform_.SetParent(&parent->transform_, false);
    ref.activeInHierarchy_ = parent->activeInHierarchy_;
    ref.sceneHandle_ = parent->sceneHandle_;
  }
  if (constructionDepth_ > 0) {
    pendingConstruction_.push_back(&ref);
  } else {
    ref.constructed_ = true;
  }
  return ref;
}

void World::BeginConstruction() { ++constructionDepth_; }

void World::EndConstruction() {
  // A hook that opens and closes a scope during the pass brings the depth back to 0 as well. The
  // running loop then picks up the new objects, and no second pass starts inside the first.
  if (--constructionDepth_ > 0 || constructing_) return;
  RunConstructionPass();
}

void World::RunConstructionPass() {
  constructing_ = true;
  // Index loop: Awake and OnEnable may build more objects, which join the end of the pass.
  for (size_t i = 0; i < pendingConstruction_.size(); ++i) {
    GameObject& object = *pendingConstruction_[i];
    // Set before the hooks run, so a component added by an Awake is woken directly by
    // OnComponentAdded.
    object.constructed_ = true;
    if (!object.destroyed_ && object.activeInHierarchy_) BringToLife(object);
  }
  pendingConstruction_.clear();
  constructing_ = false;
}

// Awake for every component that has not woken (enabled or not), then OnEnable for the
// enabled ones; stops early if a hook deactivates or destroys the object.
void World::BringToLife(GameObject& object) {
  auto& components = object.components_;
  // Walks by index because a hook may add components and make the vector grow.
  for (size_t i = 0; i < components.size(); ++i) {
    Component& c = *components[i];
    if (object.destroyed_ || !object.activeInHierarchy_) return;
    if (c.awoken_ || c.destroyed_) continue;
    c.awoken_ = true;
    c.Awake();
  }
  for (size_t i = 0; i < components.size(); ++i) {
    Component& c = *components[i];
    if (object.destroyed_ || !object.activeInHierarchy_) return;
    // enabledState_ is already true for a component that was enabled while the others woke, so it
    // gets no second OnEnable.
    if (c.awoken_ && c.enabled_ && !c.enabledState_ && !c.destroyed_) EnableComponent(c);
  }
}

void World::EnableComponent(Component& component) {
  // Records that OnEnable was given, whereas enabled_ is what the game asked for. It is set before
  // the hook, so a component that switches itself off in OnEnable gets its OnDisable.
  component.enabledState_ = true;
  component.OnEnable();
  QueueStart(component);
}

void World::DisableComponent(Component& component) {
  component.enabledState_ = false;
  component.OnDisable();
}

void World::QueueStart(Component& component) {
  // Start runs once in a component's life, and disabling and enabling it again before then must
  // not queue it twice.
  if (component.started_ || component.startQueued_) return;
  component.startQueued_ = true;
  pendingStart_.emplace_back(&component);
}

void World::OnComponentAdded(GameObject& object, Component& component, bool hasUpdate) {
  component.sequence_ = nextSequence_++;
  component.hasUpdate_ = hasUpdate;
  // Under construction or inactive, the component is left for BringToLife to wake later.
  if (!object.constructed_ || !object.activeInHierarchy_ || object.destroyed_) return;
  component.awoken_ = true;
  component.Awake();
  if (component.enabled_ && !component.destroyed_ && object.activeInHierarchy_) EnableComponent(component);
}

void World::OnComponentEnabledChanged(Component& component) {
  GameObject& object = *component.gameObject_;
  // Before the component has woken, a change of enabled_ needs no hook: BringToLife reads the flag
  // when the time comes.
  if (!object.constructed_ || !object.activeInHierarchy_ || !component.awoken_ || component.destroyed_) return;
  if (component.enabled_ && !component.enabledState_) EnableComponent(component);
  if (!component.enabled_ && component.enabledState_) DisableComponent(component);
}

void World::OnActiveChanged(GameObject& object) {
  GameObject* parent = object.parent();
  ApplyActiveState(object, parent ? parent->activeInHierarchy_ : true);
}

void World::ApplyActiveState(GameObject& object, bool parentActive) {
  const bool active = parentActive && object.activeSelf_;
  // An unchanged state runs no hooks: a child that is switched off itself stays inactive when its
  // parent is switched on.
  if (active != object.activeInHierarchy_) {
    object.activeInHierarchy_ = active;
    if (object.constructed_ && !object.destroyed_) {
      if (active) {
        BringToLife(object);
      } else {
        for (auto& c : object.components_)
          if (c->enabledState_) DisableComponent(*c);
      }
    }
  }
  // Copy: a hook may re-parent a child while we walk them.
  const std::vector<Transform*> children = object.transform_.children();
  // Passes on the stored state rather than the local one, because a hook may have switched this
  // object again.
  for (Transform* child : children) ApplyActiveState(child->gameObject(), object.activeInHierarchy_);
}

void World::StartPending() {
  // A Start may create objects whose components queue their own Start; looping until the queue is
  // empty starts them in this same step.
  while (!pendingStart_.empty()) {
    std::vector<Ref<Component>> pending;
    pending.swap(pendingStart_);
    std::vector<Component*> ready;
    for (const auto& ref : pending) {
      Component* c = ref.get();
      if (!c) continue;
      c->startQueued_ = false;  // a component that is not enabled now queues again when it is
      if (!c->started_ && c->isActiveAndEnabled()) ready.push_back(c);
    }
    // Lower execution order goes first, then the older component: (0, 3), (-10, 7), (0, 2) as
    // order and sequence run as (-10, 7), (0, 2), (0, 3).
    std::stable_sort(ready.begin(), ready.end(), [](const Component* a, const Component* b) {
      if (a->ExecutionOrder() != b->ExecutionOrder()) return a->ExecutionOrder() < b->ExecutionOrder();
      return a->sequence_ < b->sequence_;
    });
    for (Component* c : ready) {
      // An earlier Start in this batch may have destroyed or disabled this one. If disabled, it is
      // queued again when it is next enabled.
      if (c->destroyed_ || c->started_ || !c->isActiveAndEnabled()) continue;
      c->started_ = true;
      if (c->hasUpdate_) {
        updateList_.push_back(c);
        updateListDirty_ = true;
      }
      c->Start();
    }
  }
}

void World::UpdateAll() {
  if (updateListDirty_) {
    std::stable_sort(updateList_.begin(), updateList_.end(), [](const Component* a, const Component* b) {
      if (a->ExecutionOrder() != b->ExecutionOrder()) return a->ExecutionOrder() < b->ExecutionOrder();
      return a->sequence_ < b->sequence_;
    });
    updateListDirty_ = false;
  }
  // Entries are only removed at step 10, so the pointers stay valid during the walk.
  const size_t count = updateList_.size();
  for (size_t i = 0; i < count; ++i) {
    // Tested at its turn, since an earlier Update may have destroyed or switched off this
    // component.
    Component* c = updateList_[i];
    if (!c->destroyed_ && c->enabled_ && c->gameObject_->activeInHierarchy_) c->Update();
  }
}

void World::Destroy(GameObject& object, double due, unsigned long long frame) {
  // The object stays active and can be found until FlushDestroys reaches a time at or past due.
  destroyQueue_.push_back({Ref<GameObject>(&object), due, frame});
}

void World::DestroyImmediate(GameObject& object) { TearDown(object); }

void World::TearDown(GameObject& object) {
  if (object.destroyed_) return;
  // Set first, so a hook that destroys the same object again returns at once.
  object.destroyed_ = true;
  for (auto& c : object.components_)
    if (c->enabledState_) DisableComponent(*c);
  // A component that never woke gets no OnDestroy. All OnDisable hooks have run by now.
  for (auto& c : object.components_) {
    if (c->awoken_ && !c->destroyed_) c->OnDestroy();
    c->destroyed_ = true;
    c->MarkDestroyed();
  }
  // Copied because each child removes itself from this list while it is torn down.
  const std::vector<Transform*> children = object.transform_.children();
  for (Transform* child : children) TearDown(child->gameObject());
  if (Transform* parent = object.transform_.parent()) {
    parent->DetachChild(&object.transform_);
    object.transform_.parent_ = nullptr;
  }
  object.MarkDestroyed();
  anyTornDown_ = true;
}

void World::DestroyScene(int handle) {
  // Roots returns its own list, so hooks may add or destroy roots during the walk. Children go
  // with their root, whatever their own handle says.
  for (GameObject* root : Roots())
    if (root->sceneHandle_ == handle && !root->survives_) TearDown(*root);
}

void World::FlushDestroys(double now, unsigned long long frame) {
  (void)frame;
  std::vector<DueDestroy> queue;
  // Destroys queued by the hooks below land in the emptied queue and wait for the next flush.
  queue.swap(destroyQueue_);
  for (auto& entry : queue) {
    GameObject* object = entry.object.get();
    if (!object) continue;
    if (now + Scheduler::kTimeSlack >= entry.due) {
      TearDown(*object);
    } else {
      destroyQueue_.push_back(entry);
    }
  }

  if (!anyTornDown_) return;
  // The update list is swept before the objects, because its test reads components that go away
  // with them.
  anyTornDown_ = false;
  // Torn-down objects are already out of the hierarchy; only their memory is left to free.
  std::erase_if(updateList_, [](const Component* c) { return c->destroyed_; });
  std::erase_if(objects_, [](const auto& o) { return o->destroyed_; });
}

GameObject* World::Find(std::string_view name) const {
  // Creation order decides between equal names: the oldest active object wins.
  for (const auto& object : objects_)
    if (!object->destroyed_ && object->activeInHierarchy_ && object->name == name) return object.get();
  return nullptr;
}

GameObject* World::FindWithTag(std::string_view tag) const {
  for (const auto& object : objects_)
    if (!object->destroyed_ && object->activeInHierarchy_ && object->tag == tag) return object.get();
  return nullptr;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> found;
  for (const auto& object : objects_)
    if (!object->destroyed_ && object->activeInHierarchy_ && object->tag == tag) found.push_back(object.get());
  return found;
}

std::vector<GameObject*> World::Roots() const {
  std::vector<GameObject*> roots;
  for (const auto& object : objects_)
    if (!object->destroyed_ && !object->transform_.parent()) roots.push_back(object.get());
  return roots;
}

}  // namespace tf
