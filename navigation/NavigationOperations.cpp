/*
 * Registers the restart under a text name, the one scene change offered to scenarios here.
 */
#include "navigation/NavigationOperations.h"

#include "navigation/ScenemanagerEvent.h"
#include "platform/scene/Operations.h"

namespace tf {

void AddNavigationOperations(Operations& operations) {
  operations.Add("ScenemanagerEvent.RestartSccene", &ScenemanagerEvent::RestartSccene);
}

}  // namespace tf
