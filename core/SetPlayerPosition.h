#pragma once
#include <string>

#include "platform/scene/Component.h"

namespace tf {

// Brings the object tagged `tags` to this object's place when the scene starts; a later move
// of this object has no effect.
class SetPlayerPosition : public Component {
 public:
  std::string tags = "Player";
  void Start() override;
};

}  // namespace tf
