#pragma once
#include "platform/base/Color.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace tf {

// A glint that blinks on its object now and then: a small bright star the renderer draws over
// the object at `offset` (world units from its position), lit for `flash` seconds once every
// `period` seconds of game time, brightest half way. When in the period each object blinks
// comes from where it stands, so neighbours do not blink together and the same moment always
// draws the same glints.
class Sparkle : public Component {
 public:
  float period = 3.0f;   // seconds
  float flash = 0.3f;    // seconds
  float size = 0.05f;    // units: the half width of the star's middle at its brightest
  Vector3 offset{0.0f};
  Color color{1.0f, 1.0f, 1.0f, 1.0f};

  // From 0 (dark) to 1, at game time `time` for an object standing at `position`.
  float Brightness(double time, Vector3 position) const;
  // The same now, where its object stands.
  float Brightness() const;
};

}  // namespace tf
