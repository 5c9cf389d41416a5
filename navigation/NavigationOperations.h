#pragma once

namespace tf {

class Operations;

// The scene changes a scenario may call.
void AddNavigationOperations(Operations& operations);

}  // namespace tf
