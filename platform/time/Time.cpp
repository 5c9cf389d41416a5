/*
 * Reads the current engine's clock afresh on each call.
 */
#include "platform/time/Time.h"

#include "platform/Engine.h"
#include "platform/time/Clock.h"

namespace tf {

float Time::deltaTime() { return static_cast<float>(Engine::Current().clock().deltaTime()); }
// Float precision shrinks as time grows: from 131072 s on, neighbouring values are at least 1/64 s
// apart.
float Time::time() { return static_cast<float>(Engine::Current().clock().time()); }
unsigned long long Time::frameCount() { return Engine::Current().clock().frameCount(); }

}  // namespace tf
