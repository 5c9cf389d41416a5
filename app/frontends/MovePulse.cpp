/*
 * Plays out a press over eight calls: seven hold the axes, the eighth writes zero, later ones
 * write nothing.
 */
#include "app/frontends/MovePulse.h"

#include "platform/input/Input.h"

namespace tf {

void MovePulse::Apply(Input& input) {
  if (framesLeft_ <= 0) return;
  --framesLeft_;
  const bool held = framesLeft_ > 0;
  input.SetAxis("Horizontal", held ? horizontal_ : 0.0f);
  input.SetAxis("Vertical", held ? vertical_ : 0.0f);
}

}  // namespace tf
