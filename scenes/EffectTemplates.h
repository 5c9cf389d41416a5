#pragma once
#include "platform/scene/Template.h"

namespace tf {

// A burst where a gem is taken.
Template GemEffectTemplate();
// The celebration where the cube stood when the level is won.
Template CompleteEffectTemplate();

}  // namespace tf
