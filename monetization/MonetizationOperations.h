#pragma once

namespace tf {

class Operations;

// The monetisation components' operations a scenario may call.
void AddMonetizationOperations(Operations& operations);

}  // namespace tf
