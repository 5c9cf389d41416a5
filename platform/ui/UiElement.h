#pragma once
#include "platform/ui/UiRect.h"

namespace tf {

class GameObject;

// One active object of a canvas with its laid-out rect, as UiLayout::Collect lists them.
// Transient: valid until objects are created, destroyed or moved.
struct UiElement {
  GameObject* object = nullptr;
  UiRect rect;
  int parent = -1;  // index of the parent's element in the same list; -1 for a canvas root
};

}  // namespace tf
