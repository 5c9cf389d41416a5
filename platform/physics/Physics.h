#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/base/Math.h"
#include "platform/base/Ref.h"
#include "platform/physics/CellTable.h"
#include "platform/physics/LayerMask.h"

namespace tf {

class BoxCollider;
class GameObject;
class Transform;

// What a ray met. `collider` stays valid only until the volume is destroyed; do not keep it
// across frames (hold a Ref<BoxCollider> for that).
struct RaycastHit {
  BoxCollider* collider = nullptr;
  Vector3 point{0.0f};    // where the ray enters the box, world units
  float distance = 0.0f;  // from the origin to `point`, world units
  GameObject& gameObject() const;
};

// The engine's volumes: axis-aligned boxes (BoxCollider) binned into a uniform grid of
// kCellSize cells, a ray test and trigger contacts. Owned by the Engine; one per engine.
//
// Rays always see current placements: whatever moved since the last ray or step (in Update, a
// tween, a routine) is re-binned first, and only what moved. Contacts are sampled at step 4:
// a pair is in contact at a step when both volumes are on, they belong to different objects,
// their boxes overlap strictly (touching faces do not) and at least one is a trigger.
class Physics {
 public:
  // One board cell. Cells are centred on whole x and z, where tiles stand 1 unit apart, and
  // start at whole y, where the board lies: a tile's 0.9 box falls in a single cell.
  static constexpr float kCellSize = 1.0f;
  static constexpr Vector3 kCellOrigin{-0.5f, 0.0f, -0.5f};

  Physics();
  ~Physics();
  Physics(const Physics&) = delete;
  Physics& operator=(const Physics&) = delete;

  // Nearest volume hit by the ray within maxDistance (inclusive) on a layer in mask, on the
  // running engine. Never hits a volume that contains the origin (faces included). Trigger
  // volumes count only when queriesHitTriggers is true. `direction` need not be normalised;
  // a zero direction, or a maxDistance not above 0, hits nothing. Equal distances go to the
  // earliest-created volume. On a hit, `hit` is filled in; otherwise it is left alone.
  static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask, RaycastHit& hit);
  bool queriesHitTriggers = true;  // the game scene sets this explicitly
  // Sets queriesHitTriggers of the running engine's physics.
  static void SetQueriesHitTriggers(bool hit);

  // Frame step 4: OnTriggerExit for pairs that stopped overlapping since the last step, then
  // OnTriggerEnter for pairs that began, each list ordered by the earlier-created volume of the
  // pair, then the later. Each pair is told to every enabled component of the earlier volume's
  // object (with the other volume), then to the later one's. A pair that ends because a volume
  // was switched off, its object deactivated or destroyed ends silently; a volume switched off
  // and on again between two steps keeps its contacts. Handlers may move, switch off,
  // deactivate or destroy anything: a pair is no longer told once either volume is off, and
  // what they change is seen at the next step.
  void Step();

  size_t volumeCount() const { return onCount_; }  // volumes switched on

 private:
  friend class BoxCollider;
  friend class Transform;
  using ProxyId = std::uint32_t;

  struct Box {
    Vector3 min{0.0f};
    Vector3 max{0.0f};
  };
  struct CellRange {
    glm::ivec3 min{0};
    glm::ivec3 max{-1};
  };
  // One collider's entry, from its first switch-on to its destroy.
  struct Proxy {
    BoxCollider* collider = nullptr;  // null while the slot is free
    unsigned long long sequence = 0;  // the collider's creation order
    Box box;                          // world box as binned
    CellRange cells;
    bool on = false;                  // enabled on an active object
    bool binned = false;              // in the grid (or the oversized list): rays can meet it
    bool oversized = false;           // too many cells: kept in oversized_ instead
    bool queuedRefresh = false;
    bool queuedContacts = false;
    std::uint32_t stamp = 0;          // last query that looked at it, so each is tested once
    std::vector<ProxyId> contacts;    // partners at the last step, sorted
  };
  struct Ray;
  struct Best;
  struct Contact {
    Ref<BoxCollider> first;  // the earlier-created volume
    Ref<BoxCollider> second;
    unsigned long long firstSequence;
    unsigned long long secondSequence;
    bool enter;
  };
  // Called by BoxCollider (lifecycle) and Transform (change tracking).
  void SwitchOn(BoxCollider& collider);
  void SwitchOff(BoxCollider& collider);
  void Release(BoxCollider& collider);
  void NoteMoved(Transform& transform);

  bool CastRay(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask, RaycastHit& hit);
  // Brings the grid up to date before a ray or a step. Inline: a still board, the usual case,
  // then costs no call.
  void Sync() {
    if (!moved_.empty() || !refreshQueue_.empty()) SyncChanges();
  }
  void SyncChanges();
  void RebinSubtree(GameObject& object);
  void Watch(GameObject& object);
  void Rebin(ProxyId id);
  void Bin(ProxyId id);
  void Unbin(ProxyId id);
  void QueueContacts(ProxyId id);
  void WalkRayCells(const Ray& ray, Best& best);
  void Consider(ProxyId id, const Ray& ray, Best& best);
  void Evaluate(ProxyId id, std::vector<Contact>& events);
  void GatherOverlaps(ProxyId id);
  void DropContacts(ProxyId id);
  void Tell(const Ref<BoxCollider>& self, const Ref<BoxCollider>& other, bool enter);
  bool IsOn(const BoxCollider* collider) const;
  std::uint32_t NextStamp();

  std::vector<Proxy> proxies_;
  std::vector<ProxyId> freeProxies_;
  std::vector<ProxyId> oversized_;
  std::vector<ProxyId> refreshQueue_;   // switched on since the last sync: box to be read
  std::vector<ProxyId> contactQueue_;   // to be re-evaluated at the next step
  std::vector<ProxyId> stepQueue_;      // the queue a step works through (handlers fill the other)
  std::vector<ProxyId> scratch_;
  std::vector<Ref<GameObject>> moved_;  // objects whose transform changed since the last sync
  CellTable cells_;
  Box bounds_;                          // covers every box binned into cells since the grid was empty
  CellRange boundsCells_;               // the cells of bounds_
  size_t binnedInCells_ = 0;
  size_t onCount_ = 0;
  std::uint32_t stamp_ = 0;
};

}  // namespace tf
