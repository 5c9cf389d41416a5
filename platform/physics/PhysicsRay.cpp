// The ray test: oversized volumes, then the grid cells along the ray, nearest first.
#include "platform/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/GridCells.h"
#include "platform/scene/GameObject.h"

namespace tf {
namespace {

using grid::CellOf;
using grid::Finite;
using grid::Pack;

constexpr float kInfinity = std::numeric_limits<float>::infinity();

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

// Narrows [from, to] to where the ray crosses the box; false when it misses the box.
bool ClipToBox(Vector3 origin, Vector3 direction, Vector3 inverse, Vector3 min, Vector3 max, float& from, float& to) {
  for (int a = 0; a < 3; ++a) {
    if (direction[a] == 0.0f) {
      if (origin[a] < min[a] || origin[a] > max[a]) return false;
      continue;
    }
    float t1 = (min[a] - origin[a]) * inverse[a];
    float t2 = (max[a] - origin[a]) * inverse[a];
    if (t1 > t2) std::swap(t1, t2);
    from = std::max(from, t1);
    to = std::min(to, t2);
    if (from > to) return false;
  }
  return true;
}

}  // namespace

GameObject& RaycastHit::gameObject() const { return collider->gameObject(); }

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask, RaycastHit& hit) {
  return Engine::Current().physics().CastRay(origin, direction, maxDistance, mask, hit);
}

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
  if (!ClipToBox(ray.origin, ray.direction, ray.inverse, bounds_.min, bounds_.max, from, to)) return;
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
    if (const CellTable::Members* members = cells_.Find(Pack(cell)))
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

}  // namespace tf
