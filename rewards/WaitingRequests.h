#pragma once
#include <string>

#include "platform/scene/Component.h"

namespace tf {

// On the withdrawal panel: how many of the player's requests still wait for a connection, how
// many of those the device could not save (a read-only store: they go only while the game
// runs), and how many their endpoint turned down, so a request never seems to vanish. Blank
// when all arrived. It sits on the label it writes.
class WaitingRequests : public Component {
 public:
  void Update() override;

  // The words for those counts; empty when `waiting` and `refused` are 0. `inMemory` counts
  // among the waiting ones.
  static std::string Words(int waiting, int refused, int inMemory = 0);
};

}  // namespace tf
