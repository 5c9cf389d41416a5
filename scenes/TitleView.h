#pragma once
#include <memory>

#include "platform/base/Math.h"

namespace tf {

class GameObject;
class Material;

// The look the splash and the menu share, the same whatever level was played before: a camera
// over the night backdrop (its own background and fog, which no theme writes) and the game's
// name spelled in the game's own pieces. Places on the screen are fractions of a portrait
// screen's width and height from its top left, as the UI's anchors give them.
struct TitleView {
  // The eye stands this far in front of what it shows, and high enough that nothing of the
  // title sinks into the fog, which begins just under the floor of the world.
  static constexpr float kDepth = 14.0f;
  static constexpr float kEyeHeight = 4.0f;
  static constexpr float kFieldOfView = 30.0f;  // vertical, degrees: narrow, so the letters keep their shapes

  // The camera "TitleCamera", tagged the main one.
  static GameObject& BuildCamera();
  // "TILE" over "FALL" in white tiles laid like a board and tipped towards the eye, the cube
  // resting on the I, a gem on the E, and the last L's foot dropping away: `width` of the
  // screen's width wide, centred at `centre`.
  static GameObject& BuildLogo(Vector2 centre, float width);
  // What the title's gems are made of: bright on the night backdrop, their facets flashing.
  static std::shared_ptr<Material> GemMaterial();
  // The world point at that place of the screen, kDepth in front of the eye.
  static Vector3 At(Vector2 place);
  // World units across the whole screen's width at kDepth.
  static float ScreenWidth();
};

}  // namespace tf
