#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"
#include "sound/SoundEvents.h"

namespace tf {

class AudioClip;
class AudioSource;

// Plays every sound of the game; answers the three events of SoundEvents.
//
// One manager lives for the whole run: the first one created becomes Instance and keeps its
// object across scene loads; any later one destroys its own object while it is created, so it
// never subscribes and never starts music. The scene sets the lists and m_PoolCount before
// the construction pass (Awake).
//
// - Single shots play on a pool of sources, each on its own child object named after the clip
//   it was created for; a source is free while its object is inactive. The pool grows while it
//   holds no more than m_PoolCount sources, so up to m_PoolCount + 1.
//   When the pool is full and every source is busy, the request is dropped with one log line:
//   nothing that plays is touched, no source is made, but the request still waits out the
//   time its sound would have taken and then invokes its callback, so a caller that waits for
//   the callback goes on as if it had played.
// - Loops play on the two music sources of the manager's own object, which never loop: a loop
//   clip plays once and falls silent. A new loop fades the current one out over 2 s, then the
//   new one in over 2 s on the other source; a stop fades the current one from 1.0 to 0 over
//   2 s. Faded sources go on playing at volume 0.
// - Every request starts a routine of its own; none waits for or cancels another. Fades step
//   once per frame by the frame's elapsed game time, and end in the first frame at which 2 s
//   have been counted.
// Volumes are 0..1; the listener's global volume scales them in the mixer. Main thread only.
class SoundManager : public Component {
 public:
  // A clip the scene offers under a name; `clip` may be null (a missing file): it plays
  // silence, and a single shot of it takes no time.
  struct SoundClips {
    std::string clipName;  // compared with requests exactly
    std::shared_ptr<const AudioClip> clip;
    float volume = 1.0f;
  };

  std::vector<Ref<AudioSource>> m_PoolList;  // code only: the single-shot pool, in creation order
  int m_PoolCount = 0;
  std::vector<SoundClips> m_SingleShotSound;
  std::vector<SoundClips> m_LoopSound;
  AudioSource* m_AudioSource1 = nullptr;  // on the manager's own object, from Awake on
  AudioSource* m_AudioSource2 = nullptr;
  AudioSource* m_CurrentSource = nullptr;  // carries the current loop; null before one and after a stop

  // The surviving manager; reads null once it is destroyed (then a new manager may take over).
  static Ref<SoundManager> Instance;

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  // Hub handlers; each starts one routine and returns.
  void PlaySingleShotSount(std::string _ClipName, float delay, float timeToRun, SoundEvents::Callback callback);
  void OnPlayLoopSound(std::string _ClipName);
  void OnStopLoopSound();

  // Deactivates every pooled source's object: all single shots go silent and every source is
  // free. Their routines still end at their own time and invoke their callbacks.
  void StopAllSingleShotSound();

 private:
  Routine PlaySound(std::string _ClipName, float delay, float timeToRun, SoundEvents::Callback callback);
  Routine PlayLoopSound(std::string _ClipName);
  Routine StopLoopSound();

  // A free or new pooled source, its object active; null when the pool is full and busy.
  AudioSource* TakeSource(const std::string& _ClipName);
  Routine FadeOut(AudioSource* source, float seconds);
};

}  // namespace tf
