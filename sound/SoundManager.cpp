/*
 * Turns the hub's events into routines that play sounds over several frames. A single shot waits
 * out its delay, finds its clip by name, borrows a pooled source, and gives it back by
 * deactivating its object. Loops alternate between two fixed sources, and m_CurrentSource tells
 * the loop and stop routines which one is in use. Because routines overlap, they share the pool
 * and m_CurrentSource, and what these hold may change at each co_await.
 */
#include "sound/SoundManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Debug.h"
#include "platform/time/Time.h"

namespace tf {
namespace {

// Used for the fade-out, the fade-in and the stop alike, so a change of loop takes about 4 s to
// reach full volume.
constexpr float kFadeSeconds = 2.0f;

// The first entry of that name. Routines copy it, so they keep it whatever becomes of the list.
const SoundManager::SoundClips* Find(const std::vector<SoundManager::SoundClips>& list, const std::string& name) {
  auto it = std::find_if(list.begin(), list.end(), [&](const SoundManager::SoundClips& c) { return c.clipName == name; });
  return it == list.end() ? nullptr : &*it;
}

float LengthOf(const std::shared_ptr<const AudioClip>& clip) { return clip ? clip->length() : 0.0f; }

}  // namespace

Ref<SoundManager> SoundManager::Instance;

void SoundManager::Awake() {
  gameObject().name = "SoundManager";
  m_AudioSource1 = &gameObject().AddComponent<AudioSource>();
  m_AudioSource2 = &gameObject().AddComponent<AudioSource>();
  m_AudioSource1->playOnAwake = false;
  m_AudioSource2->playOnAwake = false;
  if (!Instance) {
    Instance = this;
    GameObject::DontDestroyOnLoad(&gameObject());
  } else {
    // Destroyed at once, because a later destruction would let OnEnable subscribe this copy and
    // request the music again. Nothing may touch the object after this line.
    GameObject::DestroyImmediate(&gameObject());
  }
}

void SoundManager::OnEnable() {
  SoundEvents::OnPlaySingleShotSound.Add(this, &SoundManager::PlaySingleShotSount);
  SoundEvents::OnPlayLoopSound.Add(this, &SoundManager::OnPlayLoopSound);
  SoundEvents::OnStopLoopSound.Add(this, &SoundManager::OnStopLoopSound);
  // Fired after the subscriptions, since the hub queues nothing. The routine it starts waits
  // before it looks the name up, which leaves LoopClipLoader time to hand over the clip.
  SoundEvents::PlayLoopSounds("BGMUSIC1");
}

// Removing what this manager never added changes nothing, so a copy that destroyed itself
// at creation leaves the survivor's handlers alone.
void SoundManager::OnDestroy() {
  SoundEvents::OnPlaySingleShotSound.Remove(this, &SoundManager::PlaySingleShotSount);
  SoundEvents::OnPlayLoopSound.Remove(this, &SoundManager::OnPlayLoopSound);
  SoundEvents::OnStopLoopSound.Remove(this, &SoundManager::OnStopLoopSound);
}

void SoundManager::PlaySingleShotSount(std::string _ClipName, float delay, float timeToRun,
                                       SoundEvents::Callback callback) {
  StartCoroutine(PlaySound(std::move(_ClipName), delay, timeToRun, std::move(callback)));
}

void SoundManager::OnPlayLoopSound(std::string _ClipName) { StartCoroutine(PlayLoopSound(std::move(_ClipName))); }

void SoundManager::OnStopLoopSound() { StartCoroutine(StopLoopSound()); }

void SoundManager::StopAllSingleShotSound() {
  for (const Ref<AudioSource>& source : m_PoolList)
    if (source) source->gameObject().SetActive(false);
}

AudioSource* SoundManager::TakeSource(const std::string& _ClipName) {
  // With m_PoolCount 4, sizes 0 to 4 make a new source even if an older one is free, and from size
  // 5 on only inactive ones are reused. A negative count is taken as 0, which gives one source.
  if (m_PoolList.size() > static_cast<size_t>(std::max(m_PoolCount, 0))) {
    for (const Ref<AudioSource>& source : m_PoolList) {
      if (source && !source->gameObject().activeSelf()) {
        source->gameObject().SetActive(true);
        return source.get();
      }
    }
    return nullptr;
  }
  GameObject& object = GameObject::Create(_ClipName, &gameObject());
  AudioSource& source = object.AddComponent<AudioSource>();
  m_PoolList.emplace_back(&source);
  return &source;
}

Routine SoundManager::PlaySound(std::string _ClipName, float delay, float timeToRun, SoundEvents::Callback callback) {
  co_await WaitForSeconds{delay};
  const SoundClips* found = Find(m_SingleShotSound, _ClipName);
  // Unlike a request dropped for a busy pool, an unknown name ends here without running the
  // callback.
  if (!found) co_return;
  const SoundClips entry = *found;
  const bool timed = timeToRun > 0.0f;
  Ref<AudioSource> source = TakeSource(_ClipName);
  if (source) {
    source->clip = entry.clip;
    source->volume = entry.volume;
    // A timed shot repeats until its time is up: a 1 s clip with timeToRun 3 is heard three times.
    // An untimed one plays once and holds its source for the clip's length.
    source->loop = timed;
    source->Play();
  } else {
    Debug::Log("SoundManager: \"" + _ClipName + "\" dropped, all " + std::to_string(m_PoolList.size()) +
                " pooled sources are busy");
  }
  co_await WaitForSeconds{timed ? timeToRun : LengthOf(entry.clip)};
  // Tested again, as the source may have been destroyed during the wait, and a dropped request
  // never had one.
  if (source) {
    if (timed) source->Stop();
    source->gameObject().SetActive(false);
  }
  source = nullptr;
  if (callback) callback();
}

// Each pass multiplies the volume that is left by 1 - elapsedTime / seconds: the first changes
// nothing, one at 0.5 s of 2 s keeps three quarters, one at 1 s keeps half of the rest.
Routine SoundManager::FadeOut(AudioSource* source, float seconds) {
  float elapsedTime = 0.0f;
  while (elapsedTime < seconds) {
    // From the volume it has now, so the fall quickens frame by frame.
    source->volume = std::lerp(source->volume, 0.0f, std::clamp(elapsedTime / seconds, 0.0f, 1.0f));
    elapsedTime += Time::deltaTime();
    co_await EndOfFrame{};
  }
  // The loop ends before a factor of 0 is applied, so silence is set here.
  source->volume = 0.0f;
}

Routine SoundManager::PlayLoopSound(std::string _ClipName) {
  co_await WaitForSeconds{0.0f};
  const SoundClips* found = Find(m_LoopSound, _ClipName);
  if (!found) co_return;
  const SoundClips sc = *found;
  const float seconds = kFadeSeconds;
  AudioSource* next = m_AudioSource1;
  if (m_CurrentSource) {
    AudioSource* old = m_CurrentSource;
    next = old == m_AudioSource1 ? m_AudioSource2 : m_AudioSource1;
    co_await FadeOut(old, seconds);
  }
  gameObject().name = sc.clipName;
  // Until here m_CurrentSource is still the old source, so a stop during the fade-out acts on that
  // one.
  m_CurrentSource = next;
  next->clip = sc.clip;
  next->Play();
  // The first step runs now, with the start, so the clip never sounds at an old volume.
  float elapsedTime = 0.0f;
  while (elapsedTime < seconds) {
    next->volume = sc.volume * elapsedTime / seconds;
    elapsedTime += Time::deltaTime();
    co_await EndOfFrame{};
  }
  // The last step falls short of the full volume, so it is set exactly.
  next->volume = sc.volume;
}

Routine SoundManager::StopLoopSound() {
  const float seconds = kFadeSeconds;
  if (!m_CurrentSource) co_return;
  // From 1.0, whatever the volume was; m_CurrentSource is read afresh each frame, since
  // another loop or stop routine may change it meanwhile.
  float elapsedTime = 0.0f;
  while (elapsedTime < seconds) {
    if (m_CurrentSource) m_CurrentSource->volume = 1.0f * (1.0f - elapsedTime / seconds);
    elapsedTime += Time::deltaTime();
    co_await EndOfFrame{};
  }
  if (m_CurrentSource) m_CurrentSource->volume = 0.0f;
  // Null makes the next loop skip the fade-out and start on m_AudioSource1.
  m_CurrentSource = nullptr;
}

}  // namespace tf
