#pragma once
#include <cstdint>

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace tf {

class Physics;

// An axis-aligned box volume on its object. The box is `center` ± `size`/2 in the object's own
// units, added to its world position: object rotation is ignored and there is no scale.
//
// The volume is "on" while the component is enabled and its object active in the hierarchy
// (from its OnEnable to its OnDisable); switching it off takes it out of rays and contacts at
// once. A destroyed volume (DestroyImmediate, or Destroy when it comes due at step 10) leaves
// the physics for good at that moment.
//
// `center` and `size` are read at the next ray or contact step after the volume switches on or
// its object (or a parent) moves, so setting them right after AddComponent works; to change
// them on a volume that stays put, switch it off and on. Rays read `isTrigger` and the
// object's layer each time; contacts read `isTrigger` along with the box.
class BoxCollider : public Component {
 public:
  ~BoxCollider() override;

  Vector3 center{0.0f};
  Vector3 size{1.0f};
  bool isTrigger = false;

  void OnEnable() final;
  void OnDisable() final;
  void OnDestroy() final;

 private:
  friend class Physics;
  static constexpr std::uint32_t kNoProxy = ~std::uint32_t{0};
  Physics* physics_ = nullptr;     // the physics that holds our proxy; outlives every volume
  std::uint32_t proxy_ = kNoProxy;  // our slot there, from the first OnEnable to the destroy
};

}  // namespace tf
