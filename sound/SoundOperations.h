#pragma once

namespace tf {

class Operations;

// The sound components' operations a scenario may call.
void AddSoundOperations(Operations& operations);

}  // namespace tf
