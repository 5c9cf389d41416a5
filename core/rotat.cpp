/*
 * Rotates its object by constant steps, 6 degrees about X each second at 60 frames a second.
 */
#include "core/rotat.h"

#include "platform/scene/Transform.h"

namespace tf {

void rotat::Update() { transform().Rotate(kDegreesX, kDegreesY, kDegreesZ); }

}  // namespace tf
