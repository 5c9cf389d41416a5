#pragma once
#include <memory>

#include "platform/base/Math.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace tf {

class World;

// The view into the 3D scene; its object's world placement is the eye, looking along the
// object's forward (+z of its rotation) with its up as the screen's up. The projection is a
// perspective one with a vertical field of view; the horizontal one follows the frame's aspect.
class Camera : public Component {
 public:
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClip = 0.1f;      // units along the view; nearer geometry is cut away
  float farClip = 200.0f;     // units along the view; farther triangles are not drawn
  // What the view shows behind the scene ("_ColorB" at the top, "_ColorA" at the bottom) and
  // what sinking objects fade into ("_Color"). Unset, the shared "Gradient" and "Fog"
  // materials, which a level's theme writes; a scene with a look of its own sets both.
  std::shared_ptr<Material> background;
  std::shared_ptr<Material> fog;

  // The camera that draws the view: the active one tagged "MainCamera", else the first
  // Camera on an active object (in creation order); null when there is none.
  static Camera* Main(const World& world);

  // A world point in the camera's own frame: x right, y up, z along the view (units).
  Vector3 WorldToView(Vector3 world) const;
  // A world point on a frame of width x height pixels: x from the left, y from the top (pixels,
  // fractional), z the distance along the view. Only meaningful for z > 0.
  Vector3 WorldToScreenPoint(Vector3 world, int width, int height) const;
  // Pixels per unit at a distance of 1 along the view, for a frame of this height.
  float FocalPixels(int height) const;
};

}  // namespace tf
