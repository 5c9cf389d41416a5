// The volumes and their bookkeeping. The grid is in PhysicsGrid.cpp, the ray test in
// PhysicsRay.cpp and the trigger contacts in PhysicsContacts.cpp.
#include "platform/physics/Physics.h"

#include "platform/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/GameObject.h"

namespace tf {

Physics::Physics() = default;

Physics::~Physics() {
  // The world goes first, so this only matters for a collider that somehow outlived it.
  for (Proxy& proxy : proxies_)
    if (proxy.collider) proxy.collider->physics_ = nullptr;
}

void Physics::SetQueriesHitTriggers(bool hit) { Engine::Current().physics().queriesHitTriggers = hit; }

void Physics::SwitchOn(BoxCollider& collider) {
  if (collider.proxy_ == BoxCollider::kNoProxy) {
    if (freeProxies_.empty()) {
      collider.proxy_ = static_cast<ProxyId>(proxies_.size());
      proxies_.emplace_back();
    } else {
      collider.proxy_ = freeProxies_.back();
      freeProxies_.pop_back();
    }
    Proxy& fresh = proxies_[collider.proxy_];
    fresh.collider = &collider;
    fresh.sequence = collider.sequence_;
  }
  const ProxyId id = collider.proxy_;
  Proxy& proxy = proxies_[id];
  if (proxy.on) return;
  proxy.on = true;
  ++onCount_;
  Watch(collider.gameObject());
  // The box is read at the next sync: code that adds a collider sets its fields right after.
  if (!proxy.queuedRefresh) {
    proxy.queuedRefresh = true;
    refreshQueue_.push_back(id);
  }
  QueueContacts(id);
}

void Physics::SwitchOff(BoxCollider& collider) {
  if (collider.proxy_ == BoxCollider::kNoProxy) return;
  const ProxyId id = collider.proxy_;
  Proxy& proxy = proxies_[id];
  if (!proxy.on) return;
  proxy.on = false;
  --onCount_;
  if (proxy.binned) Unbin(id);
  // Its pairs end silently at the next step, unless it is back on by then.
  QueueContacts(id);
}

void Physics::Release(BoxCollider& collider) {
  if (collider.proxy_ == BoxCollider::kNoProxy) return;
  SwitchOff(collider);
  const ProxyId id = collider.proxy_;
  DropContacts(id);
  Proxy& proxy = proxies_[id];
  if (proxy.queuedContacts) std::erase(contactQueue_, id);
  if (proxy.queuedRefresh) std::erase(refreshQueue_, id);
  proxy = Proxy{};
  freeProxies_.push_back(id);
  collider.proxy_ = BoxCollider::kNoProxy;
}

void Physics::NoteMoved(Transform& transform) { moved_.emplace_back(&transform.gameObject()); }

// Marks the object and its parents, so that a change anywhere above a volume reaches us.
void Physics::Watch(GameObject& object) {
  for (Transform* t = &object.transform(); t; t = t->parent()) t->watcher_ = this;
}

bool Physics::IsOn(const BoxCollider* collider) const {
  return collider && collider->physics_ == this && collider->proxy_ != BoxCollider::kNoProxy &&
         proxies_[collider->proxy_].on;
}

std::uint32_t Physics::NextStamp() {
  if (++stamp_ == 0) {
    for (Proxy& proxy : proxies_) proxy.stamp = 0;
    stamp_ = 1;
  }
  return stamp_;
}

void Physics::QueueContacts(ProxyId id) {
  Proxy& proxy = proxies_[id];
  if (proxy.queuedContacts) return;
  proxy.queuedContacts = true;
  contactQueue_.push_back(id);
}

}  // namespace tf
