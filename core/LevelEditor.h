#pragma once
#include "core/levelDetails.h"
#include "platform/scene/Component.h"

namespace tf {

// Authoring only: writes the level being edited to Game/Resources/Level<Levelno>.json in
// the assets folder, replacing an older file of that name.
class LevelEditor : public Component {
 public:
  int Levelno = 0;
  tf::levelDetails levelDetails;

  // Returns whether the file was written; a failure is logged.
  bool SaveLevel();
};

}  // namespace tf
