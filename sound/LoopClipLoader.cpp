#include "sound/LoopClipLoader.h"

#include "platform/Engine.h"
#include "platform/time/Time.h"
#include "sound/SoundManager.h"

namespace tf {

void LoopClipLoader::Begin(SoundManager& manager, std::vector<File> files) {
  manager_ = &manager;
  files_ = std::move(files);
  firstFrame_ = Time::frameCount();  // the frame being built: it runs without waiting
  // The worker touches nothing but the files and its own clips; logging waits for the hand-over.
  pending_ = std::async(std::launch::async, [files = files_] {
    std::vector<std::shared_ptr<const AudioClip>> clips;
    for (const File& file : files) clips.push_back(AudioClip::LoadWav(file.path, file.clipName));
    return clips;
  });
}

void LoopClipLoader::Update() {
  if (!pending_.valid()) return;
  const bool ready = pending_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  // The first frame never waits; from the second on the manager may need the music now.
  if (!ready && Time::frameCount() <= firstFrame_) return;
  HandOver();
}

void LoopClipLoader::HandOver() {
  std::vector<std::shared_ptr<const AudioClip>> clips = pending_.get();
  SoundManager* manager = manager_.get();
  for (size_t i = 0; i < clips.size() && i < files_.size(); ++i) {
    if (!clips[i]) Engine::Log("sound: \"" + files_[i].clipName + "\" is silent, cannot read " + files_[i].path.string());
    if (manager != nullptr && i < manager->m_LoopSound.size()) manager->m_LoopSound[i].clip = std::move(clips[i]);
  }
  SetEnabled(false);
}

}  // namespace tf
