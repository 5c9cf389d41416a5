/*
 * Builds one table of operations by handing the same object to six registration functions in turn,
 * then returns it by value, so each call gives the caller a separate table.
 */
#include "app/headless/GameOperations.h"

#include "core/CoreOperations.h"
#include "monetization/MonetizationOperations.h"
#include "navigation/NavigationOperations.h"
#include "rewards/RewardOperations.h"
#include "screens/ScreenOperations.h"
#include "sound/SoundOperations.h"

namespace tf {

Operations GameOperations() {
  Operations operations;
  AddNavigationOperations(operations);
  AddSoundOperations(operations);
  AddMonetizationOperations(operations);
  AddCoreOperations(operations);
  AddScreenOperations(operations);
  AddRewardOperations(operations);
  return operations;
}

}  // namespace tf
