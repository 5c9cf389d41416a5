/*
 * Lets a scenario silence sounds by name: StopLoopSounds goes through the hub to whoever
 * subscribed, while the two SoundManager entries name the manager's own methods.
 */
#include "sound/SoundOperations.h"

#include "platform/scene/Operations.h"
#include "sound/SoundEvents.h"
#include "sound/SoundManager.h"

namespace tf {

void AddSoundOperations(Operations& operations) {
  operations.Add("SoundManager.StopAllSingleShotSound", &SoundManager::StopAllSingleShotSound);
  operations.Add("SoundManager.OnStopLoopSound", &SoundManager::OnStopLoopSound);
  operations.Add("SoundEvents.StopLoopSounds", &SoundEvents::StopLoopSounds);
}

}  // namespace tf
