/*
 * Defines the three static events and the calls that fire them. The shorter PlaySingleShotSounds
 * overloads fill in the missing values and end in the four-argument one, the only one here that
 * fires the single-shot event.
 */
#include "sound/SoundEvents.h"

#include <utility>

namespace tf {

Event<std::string, float, float, SoundEvents::Callback> SoundEvents::OnPlaySingleShotSound;
Event<std::string> SoundEvents::OnPlayLoopSound;
Event<> SoundEvents::OnStopLoopSound;

void SoundEvents::PlaySingleShotSounds(std::string _ClipName) {
  // The empty callback is a valid value: SoundManager tests it before calling.
  PlaySingleShotSounds(std::move(_ClipName), 0.0f, 0.0f, Callback{});
}

void SoundEvents::PlaySingleShotSounds(std::string _ClipName, float _delay, Callback callback) {
  PlaySingleShotSounds(std::move(_ClipName), _delay, 0.0f, std::move(callback));
}

void SoundEvents::PlaySingleShotSounds(std::string _ClipName, float _delay, float _timeToRun, Callback callback) {
  OnPlaySingleShotSound.Fire(std::move(_ClipName), _delay, _timeToRun, std::move(callback));
}

void SoundEvents::PlayLoopSounds(std::string _ClipName) { OnPlayLoopSound.Fire(std::move(_ClipName)); }

void SoundEvents::StopLoopSounds() { OnStopLoopSound.Fire(); }

}  // namespace tf
