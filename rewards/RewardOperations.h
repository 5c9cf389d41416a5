#pragma once

namespace tf {

class Operations;

// The reward programme's operations a scenario may call.
void AddRewardOperations(Operations& operations);

}  // namespace tf
