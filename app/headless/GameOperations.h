#pragma once
#include "platform/scene/Operations.h"

namespace tf {

// Every operation of the game that a scenario can call: each folder's own registration.
Operations GameOperations();

}  // namespace tf
