#pragma once
#include <functional>
#include <string>

#include "platform/base/Event.h"

namespace tf {

// The static hub through which any component asks for a sound by name, without knowing who
// plays it (the sound manager subscribes). The hub holds no sound data and checks no argument:
// a name nobody knows is the subscriber's business.
//
// Each fire calls every subscriber synchronously, in the order they subscribed, and does
// nothing when there is none (nothing is queued for a later subscriber). The lists are static:
// they are usable before any engine or scene exists and outlast both, so a subscriber removes
// itself (typically in OnDisable); a destroyed subscriber is skipped. Main thread only.
class SoundEvents {
 public:
  using Callback = std::function<void()>;  // may be empty
  // Handler types: `delay` and `timeToRun` in seconds; `callback` is run once the sound ended.
  using PlaySingleShot = void(std::string _ClipName, float delay, float timeToRun, Callback callback);
  using PlayLoop = void(std::string _ClipName);
  using StopLoop = void();

  static Event<std::string, float, float, Callback> OnPlaySingleShotSound;
  static Event<std::string> OnPlayLoopSound;
  static Event<> OnStopLoopSound;

  // (_ClipName, 0, 0, no callback).
  static void PlaySingleShotSounds(std::string _ClipName);
  // (_ClipName, _delay, 0, callback).
  static void PlaySingleShotSounds(std::string _ClipName, float _delay, Callback callback);
  static void PlaySingleShotSounds(std::string _ClipName, float _delay, float _timeToRun, Callback callback);
  static void PlayLoopSounds(std::string _ClipName);
  static void StopLoopSounds();
};

}  // namespace tf
