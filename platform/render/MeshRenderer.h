#pragma once
#include <memory>

#include "platform/base/Math.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Component.h"

namespace tf {

// Draws a mesh on its object: `center` ± `size`/2 in the object's own units, turned with the
// object's world rotation and placed at its world position. The colour is the material's
// "_Color", read at every draw; a material that also has "_Shine" gives the faces that mirror
// the light towards the eye a highlight of that colour, as strong as its alpha (a cut stone's
// facets flashing). Drawn while the component is enabled and its object active; without a
// material nothing is drawn.
class MeshRenderer : public Component {
 public:
  Mesh mesh = Mesh::Box;
  std::shared_ptr<Material> material;
  Vector3 center{0.0f};
  Vector3 size{1.0f};
};

}  // namespace tf
