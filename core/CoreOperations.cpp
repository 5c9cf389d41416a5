/*
 * Registers the puzzle components' methods under "Class.Method" names, so that they can be called
 * by name.
 */
#include "core/CoreOperations.h"

#include "core/GameEvents.h"
#include "core/LevelEditor.h"
#include "core/Mover.h"
#include "core/PlayerMover.h"
#include "platform/scene/Operations.h"

namespace tf {

void AddCoreOperations(Operations& operations) {
  for (const auto& [name, move] : {std::pair{"MoveLeft", &Mover::MoveLeft}, std::pair{"MoveRight", &Mover::MoveRight},
                                   std::pair{"MoveUp", &Mover::MoveUp}, std::pair{"MoveDown", &Mover::MoveDown}}) {
    operations.Add(std::string("Mover.") + name, move);
    // The cast retypes the pointer inherited from Mover as a PlayerMover member, so this entry is
    // registered for PlayerMover while the one above stays with Mover.
    operations.Add(std::string("PlayerMover.") + name, static_cast<void (PlayerMover::*)()>(move));
  }
  operations.Add("LevelEditor.SaveLevel", &LevelEditor::SaveLevel);
  operations.Add("GameEvents.LevelComplete", &GameEvents::LevelComplete);
}

}  // namespace tf
