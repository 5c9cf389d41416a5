#pragma once

namespace tf {

// Where a press of the mouse or a finger is: going down, moving while down, or coming up.
enum class PointerPhase { Down, Move, Up };

}  // namespace tf
