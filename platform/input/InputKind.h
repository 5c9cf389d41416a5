#pragma once

namespace tf {

// What the player drives the game with, as the front-end in use says: texts that name the
// controls follow it. A phone's touch screen unless a front-end says otherwise.
enum class InputKind { Touch, Keyboard };

}  // namespace tf
