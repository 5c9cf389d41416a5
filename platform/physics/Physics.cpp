#include "platform/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/physics/BoxCollider.h"
#include "platform/Engine.h"
#include "platform/scene/GameObject.h"

namespace tf {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr std::uint64_t kEmptyKey = ~std::uint64_t{0};
// Cell coordinates are packed 21 bits per axis; volumes beyond that reach skip the grid.
constexpr int kCellLimit = 1 << 20;
// A volume spanning more cells than this is tested by every query instead of being binned,
// so one huge floor cannot fill the table.
constexpr long long kMaxCellsPerVolume = 64;

// Floor without a library call; v is already clamped into the int range.
int Floor(float v) {
  const int truncated = static_cast<int>(v);
  return v < static_cast<float>(truncated) ? truncated - 1 : truncated;
}

int CellOf(float v, float origin) {
  const float cell = (v - origin) * (1.0f / Physics::kCellSize);
  if (!(cell > -kCellLimit)) return -kCellLimit;  // NaN too
  if (cell >= kCellLimit - 1) return kCellLimit - 1;
  return Floor(cell);
}

glm::ivec3 CellOf(Vector3 v) {
  return {CellOf(v.x, Physics::kCellOrigin.x), CellOf(v.y, Physics::kCellOrigin.y), CellOf(v.z, Physics::kCellOrigin.z)};
}

std::uint64_t Pack(glm::ivec3 cell) {
  const auto axis = [](int v) { return static_cast<std::uint64_t>(v + kCellLimit); };
  return (axis(cell.x) << 42) | (axis(cell.y) << 21) | axis(cell.z);
}

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

bool WithinGrid(Vector3 v) {
  const float low = -kCellLimit * Physics::kCellSize + 1.0f;
  const float high = (kCellLimit - 1) * Physics::kCellSize - 1.0f;
  return v.x >= low && v.y >= low && v.z >= low && v.x < high && v.y < high && v.z < high;
}

}  // namespace

struct Physics::Ray {
  Vector3 origin;
  Vector3 direction;  // unit length
  Vector3 inverse;    // 1 / direction, unused on zero axes
  float maxDistance;
  LayerMask mask;
};

struct Physics::Best {
  float distance = kInfinity;
  unsigned long long sequence = ~0ull;
  ProxyId id = BoxCollider::kNoProxy;
};

namespace {

// Distance at which the ray enters the box within [0, maxDistance], or -1: a miss, or a box
// that holds the origin (faces included), which a ray never hits.
float EntryDistance(Vector3 origin, Vector3 direction, Vector3 inverse, float maxDistance, Vector3 min, Vector3 max) {
  float near = 0.0f;
  float far = maxDistance;
  bool inside = true;
  for (int a = 0; a < 3; ++a) {
    if (origin[a] < min[a] || origin[a] > max[a]) inside = false;
    if (direction[a] == 0.0f) {
      if (origin[a] < min[a] || origin[a] > max[a]) return -1.0f;
      continue;
    }
    float t1 = (min[a] - origin[a]) * inverse[a];
    float t2 = (max[a] - origin[a]) * inverse[a];
    if (t1 > t2) std::swap(t1, t2);
    near = std::max(near, t1);
    far = std::min(far, t2);
    if (near > far) return -1.0f;
  }
  return inside ? -1.0f : near;
}

}  // namespace

GameObject& RaycastHit::gameObject() const { return collider->gameObject(); }

// --- Cell table ---------------------------------------------------------------------------

std::vector<Physics::ProxyId>* Physics::CellTable::Find(std::uint64_t key) {
  if (keys.empty()) return nullptr;
  const size_t mask = keys.size() - 1;
  for (size_t i = (key * 0x9E3779B97F4A7C15ull) >> 40 & mask;; i = (i + 1) & mask) {
    if (keys[i] == key) return &members[slots[i]];
    if (keys[i] == kEmptyKey) return nullptr;
  }
}

std::vector<Physics::ProxyId>& Physics::CellTable::Get(std::uint64_t key) {
  if (auto* found = Find(key)) return *found;
  if ((members.size() + 1) * 2 > keys.size()) Grow();
  const size_t mask = keys.size() - 1;
  size_t i = (key * 0x9E3779B97F4A7C15ull) >> 40 & mask;
  while (keys[i] != kEmptyKey) i = (i + 1) & mask;
  keys[i] = key;
  slots[i] = static_cast<std::uint32_t>(members.size());
  return members.emplace_back();
}

void Physics::CellTable::Grow() {
  const size_t capacity = std::max<size_t>(64, keys.size() * 2);
  std::vector<std::uint64_t> oldKeys(capacity, kEmptyKey);
  std::vector<std::uint32_t> oldSlots(capacity, 0);
  oldKeys.swap(keys);
  oldSlots.swap(slots);
  const size_t mask = capacity - 1;
  for (size_t j = 0; j < oldKeys.size(); ++j) {
    if (oldKeys[j] == kEmptyKey) continue;
    size_t i = (oldKeys[j] * 0x9E3779B97F4A7C15ull) >> 40 & mask;
    while (keys[i] != kEmptyKey) i = (i + 1) & mask;
    keys[i] = oldKeys[j];
    slots[i] = oldSlots[j];
  }
}

void Physics::CellTable::Clear() {
  keys.clear();
  slots.clear();
  members.clear();
}

// --- Volumes ------------------------------------------------------------------------------

Physics::Physics() = default;

Physics::~Physics() {
  // The world goes first, so this only matters for a collider that somehow outlived it.
  for (Proxy& proxy : proxies_)
    if (proxy.collider) proxy.collider->physics_ = nullptr;
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask, RaycastHit& hit) {
  return Engine::Current().physics().CastRay(origin, direction, maxDistance, mask, hit);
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

// --- Grid ---------------------------------------------------------------------------------

// Brings the grid up to date: only volumes under a moved transform, or switched on since the
// last sync, are looked at.
void Physics::Sync() {
  for (size_t i = 0; i < moved_.size(); ++i) {
    GameObject* object = moved_[i].get();
    if (!object) continue;
    object->transform().changeNoted_ = false;
    Watch(*object);  // it may have a new parent
    RebinSubtree(*object);
  }
  moved_.clear();
  for (ProxyId id : refreshQueue_) {
    Proxy& proxy = proxies_[id];
    proxy.queuedRefresh = false;
    if (proxy.collider && proxy.on) Rebin(id);
  }
  refreshQueue_.clear();
}

void Physics::RebinSubtree(GameObject& object) {
  Transform& transform = object.transform();
  if (transform.watcher_ != this) return;  // no volume at or below it
  for (const auto& component : object.components()) {
    auto* collider = dynamic_cast<BoxCollider*>(component.get());
    if (collider && IsOn(collider)) Rebin(collider->proxy_);
  }
  for (Transform* child : transform.children()) RebinSubtree(child->gameObject());
}

void Physics::Rebin(ProxyId id) {
  Proxy& proxy = proxies_[id];
  const BoxCollider& collider = *proxy.collider;
  const Vector3 center = collider.transform().position() + collider.center;
  const Vector3 half = glm::abs(collider.size) * 0.5f;
  const Box box{center - half, center + half};
  if (proxy.binned && box.min == proxy.box.min && box.max == proxy.box.max) return;
  if (proxy.binned) Unbin(id);
  proxy.box = box;
  Bin(id);
  QueueContacts(id);
}

void Physics::Bin(ProxyId id) {
  Proxy& proxy = proxies_[id];
  if (!Finite(proxy.box.min) || !Finite(proxy.box.max)) return;  // never met
  const CellRange range{CellOf(proxy.box.min), CellOf(proxy.box.max)};
  const glm::ivec3 extent = range.max - range.min + 1;
  const long long cellCount = static_cast<long long>(extent.x) * extent.y * extent.z;
  proxy.binned = true;
  if (cellCount > kMaxCellsPerVolume || !WithinGrid(proxy.box.min) || !WithinGrid(proxy.box.max)) {
    proxy.oversized = true;
    oversized_.push_back(id);
    return;
  }
  proxy.cells = range;
  for (int x = range.min.x; x <= range.max.x; ++x)
    for (int y = range.min.y; y <= range.max.y; ++y)
      for (int z = range.min.z; z <= range.max.z; ++z) cells_.Get(Pack({x, y, z})).push_back(id);
  if (binnedInCells_++ == 0) {
    bounds_ = proxy.box;
    boundsCells_ = range;
  } else {
    bounds_.min = glm::min(bounds_.min, proxy.box.min);
    bounds_.max = glm::max(bounds_.max, proxy.box.max);
    boundsCells_ = {glm::min(boundsCells_.min, range.min), glm::max(boundsCells_.max, range.max)};
  }
}

void Physics::Unbin(ProxyId id) {
  Proxy& proxy = proxies_[id];
  proxy.binned = false;
  if (proxy.oversized) {
    proxy.oversized = false;
    std::erase(oversized_, id);
    return;
  }
  const CellRange& range = proxy.cells;
  for (int x = range.min.x; x <= range.max.x; ++x)
    for (int y = range.min.y; y <= range.max.y; ++y)
      for (int z = range.min.z; z <= range.max.z; ++z) {
        std::vector<ProxyId>* members = cells_.Find(Pack({x, y, z}));
        auto it = std::find(members->begin(), members->end(), id);
        *it = members->back();
        members->pop_back();
      }
  // An empty grid starts afresh, so cells that falling tiles passed through do not pile up.
  if (--binnedInCells_ == 0) cells_.Clear();
}

// --- Ray ----------------------------------------------------------------------------------

bool Physics::CastRay(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask, RaycastHit& hit) {
  Sync();
  const float length = glm::length(direction);
  if (!(maxDistance > 0.0f) || !(length > 0.0f) || !std::isfinite(length) || !Finite(origin)) return false;
  const Vector3 unit = direction / length;
  const Ray ray{origin, unit, 1.0f / unit, maxDistance, mask};
  NextStamp();
  Best best;
  for (ProxyId id : oversized_) Consider(id, ray, best);
  WalkRayCells(ray, best);
  if (best.id == BoxCollider::kNoProxy) return false;
  hit.collider = proxies_[best.id].collider;
  hit.distance = best.distance;
  hit.point = origin + unit * best.distance;
  return true;
}

// Visits the cells along the ray in order and stops once the next cell begins beyond the
// nearest hit so far (a box is binned in every cell it touches, so nothing nearer can follow).
void Physics::WalkRayCells(const Ray& ray, Best& best) {
  if (binnedInCells_ == 0) return;
  // Clip the ray to the boxes the grid holds, so a long ray walks only cells that can matter.
  float from = 0.0f;
  float to = ray.maxDistance;
  for (int a = 0; a < 3; ++a) {
    if (ray.direction[a] == 0.0f) {
      if (ray.origin[a] < bounds_.min[a] || ray.origin[a] > bounds_.max[a]) return;
      continue;
    }
    float t1 = (bounds_.min[a] - ray.origin[a]) * ray.inverse[a];
    float t2 = (bounds_.max[a] - ray.origin[a]) * ray.inverse[a];
    if (t1 > t2) std::swap(t1, t2);
    from = std::max(from, t1);
    to = std::min(to, t2);
    if (from > to) return;
  }
  glm::ivec3 cell = glm::clamp(CellOf(ray.origin + ray.direction * from), boundsCells_.min, boundsCells_.max);
  const glm::ivec3 last = glm::clamp(CellOf(ray.origin + ray.direction * to), boundsCells_.min, boundsCells_.max);
  const glm::ivec3 span = glm::abs(last - cell);
  const long long steps = static_cast<long long>(span.x) + span.y + span.z;

  // A ray across a sparse world would pass more empty cells than there are volumes.
  if (steps > static_cast<long long>(binnedInCells_) + 8) {
    for (ProxyId id = 0; id < proxies_.size(); ++id)
      if (proxies_[id].binned && !proxies_[id].oversized) Consider(id, ray, best);
    return;
  }

  glm::ivec3 step{0};
  Vector3 next{kInfinity};
  Vector3 delta{kInfinity};
  for (int a = 0; a < 3; ++a) {
    if (ray.direction[a] == 0.0f) continue;
    step[a] = ray.direction[a] > 0.0f ? 1 : -1;
    const float boundary = static_cast<float>(cell[a] + (step[a] > 0 ? 1 : 0)) * kCellSize + kCellOrigin[a];
    next[a] = (boundary - ray.origin[a]) * ray.inverse[a];
    delta[a] = kCellSize * std::abs(ray.inverse[a]);
  }
  for (long long i = 0; i <= steps + 1; ++i) {
    if (const std::vector<ProxyId>* members = cells_.Find(Pack(cell)))
      for (ProxyId id : *members) Consider(id, ray, best);
    const int a = next.x <= next.y ? (next.x <= next.z ? 0 : 2) : (next.y <= next.z ? 1 : 2);
    // Strictly beyond: a volume entered exactly at the boundary may still win the tie.
    if (next[a] > to || next[a] > best.distance) return;
    cell[a] += step[a];
    next[a] += delta[a];
  }
}

void Physics::Consider(ProxyId id, const Ray& ray, Best& best) {
  Proxy& proxy = proxies_[id];
  if (proxy.stamp == stamp_) return;
  proxy.stamp = stamp_;
  const float distance =
      EntryDistance(ray.origin, ray.direction, ray.inverse, ray.maxDistance, proxy.box.min, proxy.box.max);
  if (distance < 0.0f) return;
  if (distance > best.distance || (distance == best.distance && proxy.sequence > best.sequence)) return;
  const BoxCollider& collider = *proxy.collider;
  const GameObject& object = collider.gameObject();
  if (!LayerInMask(object.layer, ray.mask)) return;
  if (collider.isTrigger && !queriesHitTriggers) return;
  // An OnDisable running before the collider's own may cast a ray: go by the live state too.
  if (!collider.enabled() || !object.activeInHierarchy()) return;
  best = {distance, proxy.sequence, id};
}

// --- Contacts -----------------------------------------------------------------------------

void Physics::Step() {
  Sync();
  if (contactQueue_.empty()) return;
  stepQueue_.swap(contactQueue_);
  std::vector<Contact> events;
  for (ProxyId id : stepQueue_) {
    Proxy& proxy = proxies_[id];
    proxy.queuedContacts = false;
    if (proxy.on && proxy.binned) {
      Evaluate(id, events);
    } else {
      DropContacts(id);
    }
  }
  stepQueue_.clear();
  std::sort(events.begin(), events.end(), [](const Contact& a, const Contact& b) {
    if (a.enter != b.enter) return !a.enter;
    if (a.firstSequence != b.firstSequence) return a.firstSequence < b.firstSequence;
    return a.secondSequence < b.secondSequence;
  });
  for (const Contact& contact : events) {
    Tell(contact.first, contact.second, contact.enter);
    Tell(contact.second, contact.first, contact.enter);
  }
}

// Compares what the volume overlaps now with its contacts of the last step.
void Physics::Evaluate(ProxyId id, std::vector<Contact>& events) {
  NextStamp();
  proxies_[id].stamp = stamp_;
  scratch_.clear();
  const auto visit = [&](ProxyId other) {
    Proxy& self = proxies_[id];
    Proxy& candidate = proxies_[other];
    if (candidate.stamp == stamp_) return;
    candidate.stamp = stamp_;
    const Box& a = self.box;
    const Box& b = candidate.box;
    const bool overlap = a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y &&
                         a.min.z < b.max.z && b.min.z < a.max.z;
    if (!overlap || (!self.collider->isTrigger && !candidate.collider->isTrigger)) return;
    if (&self.collider->gameObject() == &candidate.collider->gameObject()) return;
    scratch_.push_back(other);
  };
  for (ProxyId other : oversized_) visit(other);
  const Proxy& self = proxies_[id];
  if (self.oversized) {
    for (ProxyId other = 0; other < proxies_.size(); ++other)
      if (proxies_[other].binned && !proxies_[other].oversized) visit(other);
  } else {
    for (int x = self.cells.min.x; x <= self.cells.max.x; ++x)
      for (int y = self.cells.min.y; y <= self.cells.max.y; ++y)
        for (int z = self.cells.min.z; z <= self.cells.max.z; ++z)
          if (const std::vector<ProxyId>* members = cells_.Find(Pack({x, y, z})))
            for (ProxyId other : *members) visit(other);
  }
  std::sort(scratch_.begin(), scratch_.end());

  const auto contact = [&](ProxyId other, bool enter) {
    const Proxy& a = proxies_[id];
    const Proxy& b = proxies_[other];
    const bool aFirst = a.sequence < b.sequence;
    const Proxy& first = aFirst ? a : b;
    const Proxy& second = aFirst ? b : a;
    events.push_back({Ref<BoxCollider>(first.collider), Ref<BoxCollider>(second.collider), first.sequence,
                      second.sequence, enter});
  };
  const std::vector<ProxyId>& before = proxies_[id].contacts;
  auto was = before.begin();
  auto now = scratch_.begin();
  while (was != before.end() || now != scratch_.end()) {
    if (now == scratch_.end() || (was != before.end() && *was < *now)) {
      std::vector<ProxyId>& theirs = proxies_[*was].contacts;
      theirs.erase(std::lower_bound(theirs.begin(), theirs.end(), id));
      if (proxies_[*was].on) contact(*was, false);  // else it was switched off: silent
      ++was;
    } else if (was == before.end() || *now < *was) {
      std::vector<ProxyId>& theirs = proxies_[*now].contacts;
      theirs.insert(std::lower_bound(theirs.begin(), theirs.end(), id), id);
      contact(*now, true);
      ++now;
    } else {
      ++was;
      ++now;
    }
  }
  proxies_[id].contacts = scratch_;
}

void Physics::DropContacts(ProxyId id) {
  Proxy& proxy = proxies_[id];
  for (ProxyId other : proxy.contacts) {
    std::vector<ProxyId>& theirs = proxies_[other].contacts;
    theirs.erase(std::lower_bound(theirs.begin(), theirs.end(), id));
  }
  proxy.contacts.clear();
}

// Tells every enabled component of `self`'s object, while both volumes stay on.
void Physics::Tell(const Ref<BoxCollider>& self, const Ref<BoxCollider>& other, bool enter) {
  if (!IsOn(self.get()) || !IsOn(other.get())) return;
  const size_t count = self->gameObject().components().size();  // not those a handler adds
  for (size_t i = 0; i < count; ++i) {
    if (!IsOn(self.get()) || !IsOn(other.get())) return;
    Component& component = *self->gameObject().components()[i];
    if (!component.isActiveAndEnabled()) continue;
    if (enter) {
      component.OnTriggerEnter(*other);
    } else {
      component.OnTriggerExit(*other);
    }
  }
}

}  // namespace tf
