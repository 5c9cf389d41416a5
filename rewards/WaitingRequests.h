#pragma once
#include <string>

#include "platform/scene/Component.h"

namespace tf {

// On the withdrawal panel: how many of the player's requests still wait for a connection, and
// how many their endpoint turned down, so a request never seems to vanish. Blank when all
// arrived. It sits on the label it writes.
class WaitingRequests : public Component {
 public:
  void Update() override;

  // The words for those counts; empty when both are 0.
  static std::string Words(int waiting, int refused);
};

}  // namespace tf
