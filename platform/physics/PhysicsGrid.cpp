// Binning volumes into the grid, and keeping it up to date as they move.
#include "platform/physics/Physics.h"

#include <algorithm>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/GridCells.h"
#include "platform/scene/GameObject.h"

namespace tf {
namespace {

using grid::CellOf;
using grid::Finite;
using grid::kCellLimit;
using grid::Pack;

// A volume spanning more cells than this is tested by every query instead of being binned,
// so one huge floor cannot fill the table.
constexpr long long kMaxCellsPerVolume = 64;

bool WithinGrid(Vector3 v) {
  const float low = -kCellLimit * Physics::kCellSize + 1.0f;
  const float high = (kCellLimit - 1) * Physics::kCellSize - 1.0f;
  return v.x >= low && v.y >= low && v.z >= low && v.x < high && v.y < high && v.z < high;
}

}  // namespace

// Only volumes under a moved transform, or switched on since the last sync, are looked at.
void Physics::SyncChanges() {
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
    return;
  }
  // Axis by axis: glm's vector min and max are not inlined here, and this runs on every move.
  for (int a = 0; a < 3; ++a) {
    bounds_.min[a] = std::min(bounds_.min[a], proxy.box.min[a]);
    bounds_.max[a] = std::max(bounds_.max[a], proxy.box.max[a]);
    boundsCells_.min[a] = std::min(boundsCells_.min[a], range.min[a]);
    boundsCells_.max[a] = std::max(boundsCells_.max[a], range.max[a]);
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
        CellTable::Members* members = cells_.Find(Pack({x, y, z}));
        auto it = std::find(members->begin(), members->end(), id);
        *it = members->back();
        members->pop_back();
      }
  // An empty grid starts afresh, so cells that falling tiles passed through do not pile up.
  if (--binnedInCells_ == 0) cells_.Clear();
}

}  // namespace tf
