#pragma once
#include "platform/scene/Component.h"

namespace tf {

// Marks a panel that takes the player's whole attention (an ad, the share sheet): while it is on
// an active object, the pointer and the keyboard reach only the controls under it, not the
// screen beneath. The topmost such panel in drawing order wins.
class Modal : public Component {};

}  // namespace tf
