#pragma once

namespace tf {

class Operations;

// The puzzle components' operations a scenario may call.
void AddCoreOperations(Operations& operations);

}  // namespace tf
