/*
 * Passes each static query to the running engine's Input object, where the fed values are kept.
 */
#include "platform/input/Input.h"

#include "platform/Engine.h"

namespace tf {

float Input::GetAxisRaw(std::string_view axis) { return Engine::Current().input().Axis(axis); }
bool Input::GetKeyDown(std::string_view key) { return Engine::Current().input().KeyDown(key); }
InputKind Input::Kind() { return Engine::Current().input().kind(); }

}  // namespace tf
