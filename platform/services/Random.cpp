/*
 * Both draws come from the running game's single source, so they advance one shared sequence.
 */
#include "platform/services/Random.h"

#include "platform/services/Services.h"

namespace tf {

int Random::Range(int min, int maxExclusive) { return Services::Current().random.Range(min, maxExclusive); }

float Random::Value() { return Services::Current().random.Value(); }

}  // namespace tf
